/*
 * Turns and compares direction vectors; it keeps no state between calls.
 */
#include "player/soldier/Aiming.h"

#include "player/soldier/RotateTowards.h"

namespace player {

glm::vec3 Aiming::TurnTowards(const glm::vec3& forward, const glm::vec3& target, float maxRadiansDelta) {
  return RotateTowards(forward, target, maxRadiansDelta, maxRadiansDelta);
}

bool Aiming::IsAimed(const glm::vec3& forward, const glm::vec3& target) {
  // Unit vectors 5 degrees apart differ by about 0.087 and count as aimed; at 90 degrees the
  // difference is about 1.41.
  return glm::length(NormalizedOrZero(forward) - NormalizedOrZero(target)) < AimingEpsilon;
}

glm::vec3 Aiming::LevelLookDirection(const glm::vec3& from, const glm::vec3& to, float forwardY) {
  glm::vec3 d = to - from;
  d.y = forwardY;
  return d;
}

}  // namespace player
