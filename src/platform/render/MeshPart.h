// One primitive of a model: its shape, size, placement relative to the owning object and
// the named material it is drawn with. A mesh renderer is one part or a small composite.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "platform/render/PrimitiveType.h"

namespace platform::content {
class FieldVisitor;
}

namespace platform::render {

struct MeshPart {
  PrimitiveType type = PrimitiveType::Box;
  glm::vec3 size{1.f};      // box edges; diameter x, height y, diameter z for round shapes
  glm::vec3 offset{0.f};    // local position
  glm::vec3 rotation{0.f};  // local Euler angles, degrees
  std::string material;     // a MaterialLibrary name; empty: the default grey
  glm::vec4 color{0.f};     // alpha 0: the material's own colour

  void Visit(content::FieldVisitor& v);
};

}  // namespace platform::render
