// The player, camp and upgrade tables: levels with their stats and prices, camp stages,
// every weapon, movement tuning, payment pacing and the scene points the player uses.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "data/BaseOptions.h"
#include "data/WeaponInfo.h"
#include "shared/SharedEnums.h"

namespace data {

// One stat of a level as a type and value pair; the type says which stat it is, so the place in
// the list need not.
struct PlayerStatInfo {
  shared::PlayerStatsType Type = shared::PlayerStatsType::HP;
  float Value = 0;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Value", Value);
  }
};

// The cost and XP stand beside the stats of the same level and concern the step to the one after
// it.
struct PlayerLevelInfo {
  std::vector<PlayerStatInfo> StatInfos;
  int NextLevelCost = 0;
  int NextLevelXp = 0;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("StatInfos", StatInfos);
    v.Field("NextLevelCost", NextLevelCost);
    v.Field("NextLevelXp", NextLevelXp);
  }
};

// Values and Costs are two separate lists read independently; check each one's size before using
// an index from the other.
struct CampStatsUpgradingStages {
  shared::CampStatsType Type = shared::CampStatsType::HitPoints;
  std::vector<float> Values;
  std::vector<int> Costs;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Values", Values);
    v.Field("Costs", Costs);
  }
};

class PlayerOptions : public BaseOptions {
 public:
  std::vector<PlayerLevelInfo> PlayerLevelInfos;
  // The data:: prefix is needed: the member has the same name as its type and hides it inside this
  // class.
  std::vector<data::CampStatsUpgradingStages> CampStatsUpgradingStages;
  // Shared pointers let other holders keep a weapon record alive and see the same object rather
  // than a copy.
  std::vector<std::shared_ptr<WeaponInfo>> Weapons;
  float CoinHpReairValue = 0;
  float DamageHitRadius = 0;
  float EnemyAttackRadius = 0;
  float EnemyFollowRadius = 0;
  float AttackRangeRadiusRatio = 0;
  float AccelerationSpeed = 0;
  float DirectionChangingSpeed = 0;
  float TowerInfoShowingDistance = 0;
  float MinMovingTouchShift = 0;
  float FlagArrowShootHidingTime = 0;
  float AimingSpeed = 0;
  int DefaultGoldAmount = 0;
  // A single 0 fills both components, so the step starts as (0, 0).
  glm::ivec2 MinMaxPayCoinStep{0};
  float PayCoinSpeed = 0;
  float PayCoinDelay = 0;
  float DeathDelay = 0;
  glm::vec2 CoinsSoundDelayMinMax{0.f};
  int MaxCoinSounds = 0;
  // The scene points are plain pointers that this class does not delete; they are null until
  // loaded.
  platform::core::GameObject* CoinsTargetPoint = nullptr;
  platform::core::GameObject* RespawnPoint = nullptr;

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace data
