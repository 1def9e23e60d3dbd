// What a ray cast found: the first collider along the ray, where and at what distance.
#pragma once

#include <glm/glm.hpp>

namespace platform::physics {

class Collider;

struct RaycastHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};  // unit surface normal at the point, facing the ray's origin
  float distance = 0.f;   // from the ray's origin to the point
  Collider* collider = nullptr;
};

}  // namespace platform::physics
