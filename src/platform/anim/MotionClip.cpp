/*
 * Turns clip time into a weight for one track. The delay is taken off first, and the wave then
 * picks the formula applied to what remains.
 */
#include "platform/anim/MotionClip.h"

#include <algorithm>
#include <cmath>

namespace platform::anim {

namespace {
constexpr float kTwoPi = 6.28318530718f;
float Ease(float x) {
  x = std::clamp(x, 0.f, 1.f);
  return x * x * (3.f - 2.f * x);
}
}  // namespace

float MotionClip::Track::Weight(float t) const {
  const float local = t - delay;
  // The floor keeps the divisions by span finite, so a zero duration acts as a near-instant step.
  const float span = std::max(duration, 1e-4f);
  if (local < 0.f) return wave == Wave::RampOut ? 1.f : 0.f;
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * (frequency * local + phase));
    case Wave::Ramp:
      return Ease(local / span);
    case Wave::RampOut:
      return 1.f - Ease(local / span);
    case Wave::Pulse: {
      float x = local;
      // With frequency 2 the bump restarts every 0.5 s, so local 1.2 becomes x = 0.2.
      if (frequency > 0.f) x = std::fmod(local, 1.f / frequency);
      return x < span ? std::sin(3.14159265f * x / span) : 0.f;
    }
    case Wave::Linear:
      return frequency * local;
    case Wave::Constant:
      return 1.f;
  }
  return 0.f;
}

}  // namespace platform::anim
