#include "campaign/FakeEnemy.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"

namespace campaign {

void FakeEnemy::RepairType() {
  // A type with no description has no template to load, so having one is the test.
  if (shared::EnumHelper::Description(Type)) return;
  shared::Debugger::LogError("FakeEnemy -> " + gameObject().PathInScene() +
                             ": Type: " + std::to_string(static_cast<int>(Type)) +
                             " is no enemy type with a template; using Default");
  Type = shared::EnemyType::Default;
}

// Fields are known to the visitor by these strings, so a renamed member can keep its string.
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
