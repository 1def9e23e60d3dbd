// A MeshRenderer as content writes it: the primary part's shape is read from "shape",
// because "type" in a component's JSON already names the component. Everything else (the
// primary's size, offset, rotation, material, colour and the "parts" list) reads as on
// MeshRenderer, and the renderer draws it as one. Stopgap until MeshRenderer reads "shape".
#pragma once

#include "platform/render/MeshRenderer.h"

namespace app {

class PrimitiveModel : public platform::render::MeshRenderer {
 public:
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace app
