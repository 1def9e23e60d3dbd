// One posed enemy of a state's first wave as the level data describes it: its kind, where it
// stands, and (with OverrideValues) the numbers that replace its template's.
#pragma once

#include "data/SimpleVectors.h"
#include "shared/SharedEnums.h"

namespace data {

struct FakeEnemyRemoteInfo {
  shared::EnemyType Type = shared::EnemyType::Default;
  SimpleVector3 Position;
  SimpleVector3 Rotation;  // Euler degrees
  bool OverrideValues = false;
  // Present in the document only with OverrideValues.
  float HitPoints = 0;
  float XpPoints = 0;
  float DamageAmount = 0;
  float DamageHitRadius = 0;
  int RewardAmount = 0;
  float HardDropChances = 0;
  SimpleVector2Int MinMaxHardAmount;
  float AttackDistance = 0;  // written as 0, never applied
  float PlayerAttackDamage = 0;
  SimpleVector3 MinMaxMovingSpeed;  // X min, Y max, Z unused
  float UnfollowDistance = 0;

  bool operator==(const FakeEnemyRemoteInfo&) const = default;
};

}  // namespace data
