// The sun: one directional light shining along its object's forward, with a colour, an
// intensity and an optional shadow map that covers the ground the main camera sees, up to
// shadowDistance from it. Faces turned away take their material's shadow colour.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform::render {

class DirectionalLight : public core::Component {
 public:
  // Designer fields.
  glm::vec3 color{1.f, 0.97f, 0.92f};
  float intensity = 1.f;
  bool shadows = true;
  float shadowDistance = 45.f;

  void Visit(content::FieldVisitor& v) override;
  // The unit direction the light travels in (world space).
  glm::vec3 direction() const;
};

}  // namespace platform::render
