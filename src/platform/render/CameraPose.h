// Where a camera is and how it looks: the value a camera rig produces and the main camera
// takes, and the blend between two of them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::render {

struct CameraPose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float fieldOfView = 50.f;

  // t = 0 gives a, t = 1 gives b; the rotation takes the short way round.
  static CameraPose Blend(const CameraPose& a, const CameraPose& b, float t);
};

// Slow start, slow end: the default curve of a camera cut blend (cubic smoothstep).
float EaseInOut(float t);

}  // namespace platform::render
