// A flat colour material: the lit colour, the colour its shadowed side fades to, and flags.
// Content names materials ("StateEnemyGround") and refers to them from mesh renderers;
// every renderer holds its own copy, so tinting one enemy leaves the others alone.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace platform::content {
class FieldVisitor;
}

namespace platform::render {

struct Material {
  std::string name = "Default";
  glm::vec4 color{0.8f, 0.8f, 0.8f, 1.f};
  // Colour of the side turned away from the light and of shadowed ground; alpha 0 means
  // "derived from color" (a darker, slightly blue tone).
  glm::vec4 shadowColor{0.f};
  bool unlit = false;  // emissive: drawn in its own colour, no light or shadow
  bool castShadows = true;

  glm::vec3 EffectiveShadowColor() const;
  bool IsTransparent() const { return color.a < 0.999f; }
  void Visit(content::FieldVisitor& v);
};

}  // namespace platform::render
