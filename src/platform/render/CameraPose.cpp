/*
 * Interpolates camera poses and runs the timed blend built on that. Start stores the origin pose,
 * Advance moves the clock, and Evaluate eases the linear progress before mixing towards the target
 * passed in.
 */
#include "platform/render/CameraPose.h"

#include <algorithm>

#include "platform/render/CameraBlend.h"

namespace platform::render {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  CameraPose out;
  out.position = glm::mix(a.position, b.position, t);
  // glm::slerp already picks the shorter arc.
  out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
  out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
  return out;
}

float EaseInOut(float t) {
  t = std::clamp(t, 0.f, 1.f);
  // For example, t = 0.25 gives 0.0625 * 2.5 = 0.156.
  return t * t * (3.f - 2.f * t);
}

void CameraBlend::Start(const CameraPose& from, float duration) {
  from_ = from;
  duration_ = duration;
  elapsed = 0.f;
}

void CameraBlend::Advance(float deltaTime) {
  // Negative steps count as 0, and time stops at the duration, where IsActive turns false and
  // Evaluate returns the target itself.
  if (IsActive()) elapsed = std::min(duration_, elapsed + std::max(0.f, deltaTime));
}

float CameraBlend::Progress() const { return duration_ > 0.f ? std::min(1.f, elapsed / duration_) : 1.f; }

CameraPose CameraBlend::Evaluate(const CameraPose& target) const {
  return IsActive() ? CameraPose::Blend(from_, target, EaseInOut(Progress())) : target;
}

}  // namespace platform::render
