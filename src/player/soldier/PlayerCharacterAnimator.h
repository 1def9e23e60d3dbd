// The soldier's animation as game code drives it: five named parameters of its animation
// controller (the walk direction and speed, firing, dead) and the jump back to the locomotion
// state "MovingTree" when the soldier comes back to life. The win sequence adds the
// "FlagSalute" and "WinDance" triggers on the same animator.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "platform/core/Component.h"

namespace platform::anim {
class Animator;
}

namespace player {

class PlayerCharacterAnimator : public platform::core::Component {
 public:
  static constexpr std::string_view MovingTreeState = "MovingTree";

  // Null: the first Animator on this object or below it.
  platform::anim::Animator* animator = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;
  void Start() override;

  void SetFiring(bool isFiring);
  void SetDead(bool isDead);
  // Not dead any more, and straight back into the locomotion state.
  void SetAlive();
  // Direction_X / Direction_Z from v.x / v.z.
  void UpdateDirection(const glm::vec3& v);
  void UpdateSpeed(float speed);

  platform::anim::Animator* GetAnimator();

 private:
  int directionXHash = 0;
  int directionZHash = 0;
  int speedHash = 0;
  int isFiringHash = 0;
  int isDeadHash = 0;
  bool hashed = false;
  void TakeHashes();
};

}  // namespace player
