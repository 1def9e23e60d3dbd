// One evaluated point of a spline path: where it is in the world, which way the path runs
// there, and the percent (0..1 of the path's length) it was taken at.
#pragma once

#include <glm/glm.hpp>

namespace platform::spline {

struct SplineSample {
  glm::vec3 position{0.f};
  glm::vec3 forward{0.f, 0.f, 1.f};  // unit tangent in the direction of growing percent
  double percent = 0;
};

}  // namespace platform::spline
