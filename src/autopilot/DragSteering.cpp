#include "autopilot/DragSteering.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace autopilot {

namespace {
constexpr float kPi = 3.14159265358979f;

glm::vec2 Rotate(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float WrapAngle(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}
}  // namespace

void DragSteering::SetCameraForward(const glm::vec3& forward) {
  // Looking straight down there is no "ahead" on the ground: keep the last turn.
  if (forward.x * forward.x + forward.z * forward.z < 1e-6f) return;
  // A camera turned right by a shows the ground turned left by a: what lies ahead of it on
  // the ground appears straight up on the screen.
  cameraTurn = std::atan2(forward.x, forward.z);
}

glm::vec2 DragSteering::DragFor(glm::vec2 worldDirection, float length) const {
  const float l = glm::length(worldDirection);
  if (l < 1e-6f) return {0.f, 0.f};
  return Rotate(worldDirection / l, cameraTurn + correction) * length;
}

void DragSteering::Observe(glm::vec2 wanted, glm::vec2 walked) {
  if (glm::length(wanted) < 1e-6f || glm::length(walked) < 1e-6f) return;
  // Signed angle from the wanted direction to the walked one; the drag is turned back by it.
  const float cross = wanted.x * walked.y - wanted.y * walked.x;
  const float error = std::atan2(cross, glm::dot(wanted, walked));
  correction = WrapAngle(correction - learningRate * error);
}

float DragSteering::TurnDegrees() const { return WrapAngle(cameraTurn + correction) * 180.f / kPi; }

}  // namespace autopilot
