// A half-line in world space: where a screen point looks, for touch picking and ray casts.
// The direction is normalised.
#pragma once

#include <glm/glm.hpp>

namespace platform::render {

struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform::render
