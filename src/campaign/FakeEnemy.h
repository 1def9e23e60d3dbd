// A pre-placed enemy of a state's first wave: a stand-in that idles in the scene until the
// attack starts, when the state swaps it for a pooled enemy of its Type that continues its
// pose. With OverrideValues the real enemy takes this object's numbers instead of its
// template's, and is destroyed after its death rather than pooled.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "shared/SharedEnums.h"

namespace platform::anim {
class Animator;
}

namespace campaign {

class FakeEnemy : public platform::core::Component {
 public:
  shared::EnemyType Type = shared::EnemyType::Default;
  bool OverrideValues = false;
  platform::anim::Animator* Animator = nullptr;

  // Copied into the enemy only with OverrideValues.
  float HitPoints = 0;
  float XpPoints = 0;
  float DamageAmount = 0;
  float DamageHitRadius = 0;
  int RewardAmount = 0;
  float HardDropChances = 0.05f;
  glm::ivec2 MinMaxHardAmount{0, 3};
  float AttackDistance = 0;
  float PlayerAttackDamage = 0;
  glm::vec2 MinMaxMovingSpeed{0.f};
  float UnfollowDistance = 0;

  // A Type without an enemy template becomes Default, logged with the object and the value,
  // so that the state still gets an enemy it can kill.
  void RepairType();

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace campaign
