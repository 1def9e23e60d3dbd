// A small interface placed in the world (health bars over units, pickup counters): its
// rectangle of `size` canvas units is centred on the object, in the object's local x-y plane.
// Draw items come out in those canvas units; the renderer maps them through the object's
// world matrix (its scale turns canvas units into metres), or faces them to the camera.
#pragma once

#include "platform/ui/Canvas.h"

namespace platform::ui {

class WorldSpaceCanvas : public Canvas {
 public:
  glm::vec2 size{100.f, 100.f};
  bool faceCamera = true;  // drawn turned towards the camera rather than along the object

  bool isWorldSpace() const override { return true; }

  void Visit(content::FieldVisitor& v) override;

 protected:
  Frame RootFrame() const override;
};

}  // namespace platform::ui
