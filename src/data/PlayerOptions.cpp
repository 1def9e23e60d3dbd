/*
 * Makes the player, camp and weapon tables available by type and lists them for loading. The
 * tables are nested: visiting PlayerLevelInfos leads to each level's own Visit and from there to
 * its stats, so a new field of a level is added in that record, not here.
 */
#include "data/PlayerOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void PlayerOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<PlayerOptions>(this);
}

// The texts are the keys of the stored data. "CoinHpReairValue" is spelled this way on both sides,
// so correcting the text alone would leave the value at its default of 0.
void PlayerOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("PlayerLevelInfos", PlayerLevelInfos);
  v.Field("CampStatsUpgradingStages", CampStatsUpgradingStages);
  v.Field("Weapons", Weapons);
  v.Field("CoinHpReairValue", CoinHpReairValue);
  v.Field("DamageHitRadius", DamageHitRadius);
  v.Field("EnemyAttackRadius", EnemyAttackRadius);
  v.Field("EnemyFollowRadius", EnemyFollowRadius);
  v.Field("AttackRangeRadiusRatio", AttackRangeRadiusRatio);
  v.Field("AccelerationSpeed", AccelerationSpeed);
  v.Field("DirectionChangingSpeed", DirectionChangingSpeed);
  v.Field("TowerInfoShowingDistance", TowerInfoShowingDistance);
  v.Field("MinMovingTouchShift", MinMovingTouchShift);
  v.Field("FlagArrowShootHidingTime", FlagArrowShootHidingTime);
  v.Field("AimingSpeed", AimingSpeed);
  v.Field("DefaultGoldAmount", DefaultGoldAmount);
  v.Field("MinMaxPayCoinStep", MinMaxPayCoinStep);
  v.Field("PayCoinSpeed", PayCoinSpeed);
  v.Field("PayCoinDelay", PayCoinDelay);
  v.Field("DeathDelay", DeathDelay);
  v.Field("CoinsSoundDelayMinMax", CoinsSoundDelayMinMax);
  v.Field("MaxCoinSounds", MaxCoinSounds);
  v.Field("CoinsTargetPoint", CoinsTargetPoint);
  v.Field("RespawnPoint", RespawnPoint);
}

}  // namespace data
