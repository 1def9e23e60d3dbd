// How the soldier moves, without the scene: a speed that ramps up to the maximum and down to
// zero at a fixed rate, a moving direction that turns towards the drag's direction at a
// bounded rate, and the body velocity that follows from both each physics step. The player
// view owns one and feeds it the drag (target direction, start, stop) and the step length.
#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace player {

class MovementModel {
 public:
  // Designer values: speed units per second of the ramp, turn rate (radians and length units
  // per second), and the remote speed multiplier.
  float AccelerationSpeed = 0;
  float DirectionChangingSpeed = 0;
  float PlayerSpeedMultiplier = 1;
  // The player's Speed stat.
  float maxMovingSpeed = 0;

  float CurrentSpeed() const { return currentSpeed; }
  const glm::vec3& TargetMovingDirection() const { return targetMovingDirection; }
  const glm::vec3& CurrentMovingDirection() const { return currentMovingDirection; }
  // The direction actually moved in starts as the soldier's forward direction.
  void SetCurrentMovingDirection(const glm::vec3& direction) { currentMovingDirection = direction; }
  // The direction the drag asks for (y is dropped; the length is kept).
  void UpdateMovingDirection(const glm::vec3& direction);

  // Ramps the speed from its current value up to maxMovingSpeed unless it is already there;
  // true when a ramp started (the view then puts the animation back to alive).
  bool StartAccelerationIfNeed();
  // Ramps the speed down to 0 from wherever it is.
  void StopMoving();
  // Freezes the speed where it is.
  void StopAcceleration();
  bool IsSpeedChanging() const { return ramp.active; }

  // Advances the speed ramp. It runs on its own clock, also while the soldier is dead and
  // the rest of the step is skipped.
  void UpdateSpeed(float dt);
  // Turns the moving direction by one step and returns the body velocity to set, or none
  // when the direction has shrunk to zero (the velocity is then left as it was).
  std::optional<glm::vec3> UpdateVelocity(float dt);
  // Both, in that order: one physics step of a living soldier.
  std::optional<glm::vec3> Step(float dt);

 private:
  struct Ramp {
    bool active = false;
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
  };
  void StartRamp(float to);

  float currentSpeed = 0;
  glm::vec3 targetMovingDirection{0.f};
  glm::vec3 currentMovingDirection{0.f, 0.f, 1.f};
  Ramp ramp;
};

}  // namespace player
