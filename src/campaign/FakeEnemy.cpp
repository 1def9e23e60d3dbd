#include "campaign/FakeEnemy.h"

#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"

namespace campaign {

void FakeEnemy::Visit(platform::content::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("OverrideValues", OverrideValues);
  v.Field("Animator", Animator);
  v.Field("HitPoints", HitPoints);
  v.Field("XpPoints", XpPoints);
  v.Field("DamageAmount", DamageAmount);
  v.Field("DamageHitRadius", DamageHitRadius);
  v.Field("RewardAmount", RewardAmount);
  v.Field("HardDropChances", HardDropChances);
  v.Field("MinMaxHardAmount", MinMaxHardAmount);
  v.Field("AttackDistance", AttackDistance);
  v.Field("PlayerAttackDamage", PlayerAttackDamage);
  v.Field("MinMaxMovingSpeed", MinMaxMovingSpeed);
  v.Field("UnfollowDistance", UnfollowDistance);
}

}  // namespace campaign
