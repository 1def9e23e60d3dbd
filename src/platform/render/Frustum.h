// The volume a view-projection matrix sees, as six planes facing inwards, for culling what a
// camera (or the sun's shadow map) cannot see. Works for perspective and orthographic
// matrices; a sphere is kept when it may reach inside (never culled when it shows).
#pragma once

#include <glm/glm.hpp>

namespace platform::render {

class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  // sidesOnly: leaves out the near and far planes (a shadow caster far behind the shadow
  // map's near plane still darkens what is inside it).
  bool Sees(const glm::vec3& center, float radius, bool sidesOnly = false) const;

 private:
  glm::vec4 planes[6];  // left, right, bottom, top, near, far; xyz normalised
};

}  // namespace platform::render
