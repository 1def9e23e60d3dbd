/*
 * Bounded steps for vectors, with direction and length worked out apart and multiplied together at
 * the end. RotateTowards normalises both inputs, turns the unit vector with RotateAbout and scales
 * it by ClampedMove; where the inputs give no usable axis it falls back to MoveTowards or
 * Orthonormal. The functions keep no state.
 */
#include "player/soldier/RotateTowards.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {

constexpr float kEpsilon = 1e-6f;

float ClampedMove(float from, float to, float maxDelta) {
  const float delta = to - from;
  return delta > 0 ? from + std::min(delta, maxDelta) : from - std::min(-delta, maxDelta);
}

// Some unit vector orthogonal to n: about the up axis for any horizontal n.
glm::vec3 Orthonormal(const glm::vec3& n) {
  constexpr float kInvSqrt2 = 0.70710678f;
  // Picks a component pair that cannot be near zero length: with |n.z| above 0.707 the y-z pair is
  // at least that long, otherwise x and y hold at least half of the squared length.
  if (std::fabs(n.z) > kInvSqrt2) {
    const float k = 1.f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.f, -n.z * k, n.y * k};
  }
  const float k = 1.f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.f};
}

// Rodrigues' rotation of a unit vector about a unit axis.
glm::vec3 RotateAbout(const glm::vec3& v, const glm::vec3& axis, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return v * c + glm::cross(axis, v) * s + axis * glm::dot(axis, v) * (1.f - c);
}

}  // namespace

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
  const glm::vec3 d = target - current;
  const float distance = glm::length(d);
  if (distance <= maxDistanceDelta || distance == 0.f) return target;
  return current + d / distance * maxDistanceDelta;
}

glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadiansDelta,
                        float maxMagnitudeDelta) {
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  if (currentLength <= kEpsilon || targetLength <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);

  const glm::vec3 from = current / currentLength;
  const glm::vec3 to = target / targetLength;
  const float dot = glm::dot(from, to);
  if (dot > 1.f - kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);

  glm::vec3 rotated;
  if (dot < -1.f + kEpsilon) {
    rotated = RotateAbout(from, Orthonormal(from), maxRadiansDelta);
  } else {
    // The two tests above keep dot strictly between -1 and 1, so acos is defined and the cross
    // product has a length to normalise.
    const float angle = std::acos(dot);
    const glm::vec3 axis = glm::normalize(glm::cross(from, to));
    // Stops at the target: with 0.5 rad allowed and 0.2 left, it turns 0.2.
    rotated = RotateAbout(from, axis, std::min(maxRadiansDelta, angle));
  }
  return rotated * ClampedMove(currentLength, targetLength, maxMagnitudeDelta);
}

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.f);
}

}  // namespace player
