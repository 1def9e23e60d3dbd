// The ally drone's flying rule, without a scene: given where the drone and the soldier are and
// what it fights, it turns its heading, decides where to go and how fast (back to the soldier
// when left behind, at its target and circling it at a random angle when close, wandering or
// hovering around the soldier when idle), and turns its body towards the target. MaksView
// feeds it every frame and applies the pose; tests drive it with made-up positions.
#pragma once

#include <glm/glm.hpp>

namespace platform::core {
class Random;
}

namespace player {

class MaksBrain {
 public:
  struct Settings {
    glm::vec2 minMaxMovingSpeed{2.f, 6.f};
    float accelerationSpeed = 6;
    glm::vec2 minMaxPlayerFollowRadius{1.f, 4.f};
    glm::vec2 minMaxEnemyFollowRadius{3.f, 6.f};
    glm::vec2 minMaxFollowRandomAngles{-60.f, 60.f};  // degrees
    float aimingSpeed = 3;                            // radians per second
    float attackAimingSpeed = 6;                      // radians per second
    glm::vec2 minMaxIdleTime{0.8f, 2.f};
    float idlePossibility = 0.3f;
    float AimingEpsilon = 0.1f;
  };
  struct Pose {
    glm::vec3 position{0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    glm::vec3 bodyForward{0.f, 0.f, 1.f};
  };

  Settings settings;

  // One frame. target: the enemy position the drone fights, or null. Returns true when the
  // body is aimed at the target and close enough to fire.
  bool Step(Pose& pose, const glm::vec3& soldier, const glm::vec3* target, float dt, float physicsStep,
            platform::core::Random& random);

  float CurrentSpeed() const { return currentSpeed; }
  float CurrentTargetSpeed() const { return currentTargetSpeed; }
  const glm::vec3& TargetMovingDirection() const { return targetMovingDirection; }

 private:
  void Decide(const Pose& pose, const glm::vec3& soldier, const glm::vec3* target, float dt,
              platform::core::Random& random);
  void SetDirection(const glm::vec3& direction, const Pose& pose);

  float currentTargetSpeed = 0, currentSpeed = 0, currentIdleTime = 0, targetIdleTime = 0;
  glm::vec3 targetMovingDirection{0.f, 0.f, 1.f};
  glm::vec3 currentMovingDirection{0.f, 0.f, 1.f};
  glm::vec3 currentVelocity{0.f};
};

}  // namespace player
