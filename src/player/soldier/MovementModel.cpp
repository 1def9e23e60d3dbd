/*
 * Turns the drag's start, stop and aim into a body velocity. A start or stop records a linear ramp
 * from the present speed; Step advances that ramp first, then turns the moving direction towards
 * the target and scales its unit vector by the new speed. Speed and heading are kept apart, so a
 * stopping soldier can still turn.
 */
#include "player/soldier/MovementModel.h"

#include <limits>

#include "player/soldier/RotateTowards.h"

namespace player {

void MovementModel::UpdateMovingDirection(const glm::vec3& direction) {
  targetMovingDirection = {direction.x, 0.f, direction.z};
}

bool MovementModel::StartAccelerationIfNeed() {
  // A maximum lowered below the present speed also lands here: the gap is negative, so no ramp
  // starts and the speed stays.
  if (maxMovingSpeed - currentSpeed <= std::numeric_limits<float>::denorm_min()) return false;
  StartRamp(maxMovingSpeed);
  return true;
}

void MovementModel::StopMoving() { StartRamp(0.f); }

void MovementModel::StopAcceleration() { ramp.active = false; }

void MovementModel::StartRamp(float to) {
  ramp = {};
  const float distance = to > currentSpeed ? to - currentSpeed : currentSpeed - to;
  // A ramp of non-positive rate would never end: the change is then immediate.
  if (distance == 0.f || AccelerationSpeed <= 0.f) {
    currentSpeed = to;
    return;
  }
  // From 2 to 5 at rate 6 the ramp lasts 0.5 s, and 0.25 s in the speed is 3.5.
  ramp = {true, currentSpeed, to, distance / AccelerationSpeed, 0.f};
}

void MovementModel::UpdateSpeed(float dt) {
  if (!ramp.active) return;
  ramp.elapsed += dt;
  if (ramp.elapsed >= ramp.duration) {
    currentSpeed = ramp.to;
    ramp.active = false;
    return;
  }
  // Computed from the start, not accumulated, so the ramp ends exactly on time.
  currentSpeed = ramp.from + (ramp.to - ramp.from) * (ramp.elapsed / ramp.duration);
}

std::optional<glm::vec3> MovementModel::UpdateVelocity(float dt) {
  const float delta = dt * DirectionChangingSpeed;
  currentMovingDirection = RotateTowards(currentMovingDirection, targetMovingDirection, delta, delta);
  const float lengthSquared = glm::dot(currentMovingDirection, currentMovingDirection);
  if (lengthSquared < 1e-10f) return std::nullopt;
  return NormalizedOrZero(currentMovingDirection) * currentSpeed * PlayerSpeedMultiplier;
}

std::optional<glm::vec3> MovementModel::Step(float dt) {
  UpdateSpeed(dt);
  return UpdateVelocity(dt);
}

}  // namespace player
