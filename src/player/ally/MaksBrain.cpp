/*
 * Steers by chasing wanted values: Decide picks a heading and a speed, and Step moves the current
 * ones towards them by a limited amount per call. Decide runs after the velocity has been
 * computed, so a newly chosen heading bends the flight path only on the next call. The caller owns
 * the pose, which is changed in place, while headings, speeds and idle timers stay in the object
 * between calls.
 */
#include "player/ally/MaksBrain.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace player {

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  const float l = glm::length(v);
  // A zero vector divided by its own length would give NaN, which would then spread into the pose.
  return l > 1e-6f ? v / l : glm::vec3(0.f);
}

glm::vec3 TurnedAboutUp(const glm::vec3& v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)) * v;
}

float MoveTowards(float current, float target, float maxDelta) {
  // Lands exactly on the target when one step would reach it: from 5.9 towards 6 with a step of
  // 0.2 gives 6, not 6.1, so the value cannot swing around it.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void MaksBrain::SetDirection(const glm::vec3& direction, const Pose& pose) {
  // The drone keeps its height: the new heading takes its own forward's slope.
  targetMovingDirection = direction;
  targetMovingDirection.y = pose.forward.y;
}

bool MaksBrain::Step(Pose& pose, const glm::vec3& soldier, const glm::vec3* target, float dt, float physicsStep,
                     platform::core::Random& random) {
  const Settings& s = settings;
  // The last argument limits the turn: 3 radians per second over a physics step of 0.02 allows
  // 0.06 radians.
  currentMovingDirection = platform::core::TurnTowards(
      NormalizedOrZero(currentMovingDirection), NormalizedOrZero(targetMovingDirection), physicsStep * s.aimingSpeed);
  // With no heading the previous velocity is kept, so the drone glides on.
  if (glm::length(currentMovingDirection) > 0.f) currentVelocity = currentMovingDirection * currentSpeed;

  bool fire = false;
  if (target) {
    const glm::vec3 look = *target - pose.position;
    pose.bodyForward = platform::core::TurnTowards(pose.bodyForward, look, physicsStep * s.attackAimingSpeed);
    // Between two unit vectors the length of the difference is close to the angle in radians, so
    // 0.1 means a little under 6 degrees.
    const bool aimed = glm::length(NormalizedOrZero(pose.bodyForward) - NormalizedOrZero(look)) < s.AimingEpsilon;
    fire = aimed && glm::length(look) <= s.minMaxEnemyFollowRadius.y;
  }

  Decide(pose, soldier, target, dt, random);

  if (!target) {
    pose.forward = platform::core::TurnTowards(pose.forward, targetMovingDirection, physicsStep * s.aimingSpeed);
    pose.bodyForward =
        platform::core::TurnTowards(pose.bodyForward, targetMovingDirection, physicsStep * s.aimingSpeed);
  }
  pose.position += currentVelocity * dt;
  // Runs after the move, so a change of speed is first felt on the next call.
  currentSpeed = MoveTowards(currentSpeed, currentTargetSpeed, s.accelerationSpeed * dt);
  return fire;
}

void MaksBrain::Decide(const Pose& pose, const glm::vec3& soldier, const glm::vec3* target, float dt,
                       platform::core::Random& random) {
  const Settings& s = settings;
  const float toSoldier = glm::distance(soldier, pose.position);
  if (toSoldier > s.minMaxPlayerFollowRadius.y) {
    // Left behind: straight back at full speed, whatever there is to fight.
    SetDirection(soldier - pose.position, pose);
    currentTargetSpeed = s.minMaxMovingSpeed.y;
    // Zero ends any wait under way, so once the chase is over the idle rule chooses afresh at
    // once.
    targetIdleTime = 0;
    return;
  }
  if (target) {
    glm::vec3 direction = *target - pose.position;
    const float d = glm::length(direction);
    if (d < s.minMaxEnemyFollowRadius.y)
      direction = TurnedAboutUp(direction, random.Range(s.minMaxFollowRandomAngles.x, s.minMaxFollowRandomAngles.y));
    SetDirection(direction, pose);
    // With the defaults the drone slows to 2 when nearer than 3 units and otherwise heads for its
    // top speed of 6.
    currentTargetSpeed = d < s.minMaxEnemyFollowRadius.x ? s.minMaxMovingSpeed.x : s.minMaxMovingSpeed.y;
    targetIdleTime = 0;
    return;
  }
  // Until the drawn time has passed, the last heading and wanted speed stay in force.
  if (currentIdleTime < targetIdleTime) {
    currentIdleTime += dt;
    return;
  }
  currentIdleTime = 0;
  targetIdleTime = random.Range(s.minMaxIdleTime.x, s.minMaxIdleTime.y);
  // With 0.3, a draw of 0.5 flies on around the soldier and a draw of 0.2 hovers.
  if (random.Range(0.f, 1.f) > s.idlePossibility) {
    currentTargetSpeed = random.Range(s.minMaxMovingSpeed.x, s.minMaxMovingSpeed.y);
    glm::vec3 direction = soldier - pose.position;
    if (toSoldier != s.minMaxPlayerFollowRadius.y)
      direction = TurnedAboutUp(direction, random.Range(s.minMaxFollowRandomAngles.x, s.minMaxFollowRandomAngles.y));
    SetDirection(direction, pose);
  } else {
    currentTargetSpeed = 0;  // hover
  }
}

}  // namespace player
