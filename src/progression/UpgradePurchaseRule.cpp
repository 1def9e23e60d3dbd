/*
 * Decides what each upgrade button offers. The overloads on plain numbers hold the order of the
 * tests; those taking StatsHelper gather the numbers and pass them on, and AnythingForCoins asks
 * the same rules for the badge. StatsHelper reads its own live record while save supplies only
 * PlayerXp, so both must be the same record.
 */
#include "progression/UpgradePurchaseRule.h"

#include "data/PlayerOptions.h"
#include "data/SaveInfo.h"
#include "data/WeaponInfo.h"
#include "progression/StatsHelper.h"

namespace progression {

// The last stage is tested first, so nothing is offered beyond it. With cost 100 and 500 coins but
// the experience not passed, the answer is still a video action.
StageButtonAction UpgradePurchaseRule::ForStage(bool isMax, bool xpPassed, int cost, int soft, bool videoReady) {
  if (isMax) return StageButtonAction::AtLastStage;
  if (xpPassed && soft >= cost) return StageButtonAction::BuyWithCoins;
  // The video grants the stage without the experience and without the coins.
  return videoReady ? StageButtonAction::BuyByVideo : StageButtonAction::WaitForVideo;
}

WeaponButtonAction UpgradePurchaseRule::ForWeapon(bool available, int level, int levelCount, int cost, int soft,
                                                  bool videoReady) {
  if (!available) return videoReady ? WeaponButtonAction::UnlockByVideo : WeaponButtonAction::Locked;
  // Levels count from 0: with 5 entries, level 3 can still be upgraded and level 4 is the last. An
  // empty table also lands here, as 0 >= -1.
  if (level >= levelCount - 1) return WeaponButtonAction::AtLastLevel;
  if (soft >= cost) return WeaponButtonAction::UpgradeWithCoins;
  return videoReady ? WeaponButtonAction::UpgradeByVideo : WeaponButtonAction::WaitForVideo;
}

StageButtonAction UpgradePurchaseRule::ForStage(const StatsHelper& stats, const data::SaveInfo& save, int soft,
                                                bool videoReady) {
  // Strictly greater: at a threshold of 100, experience of exactly 100 does not pass.
  const bool xpPassed = save.PlayerXp > stats.GetNextPlayerUpgradingStageXpValue();
  return ForStage(stats.IsPlayerLevelMax(), xpPassed, stats.GetCurrentPlayerLevelUpgradeCost(), soft, videoReady);
}

WeaponButtonAction UpgradePurchaseRule::ForWeapon(const StatsHelper& stats, const data::WeaponInfo& weapon, int soft,
                                                  bool videoReady) {
  const bool available = stats.IsWeaponUnlocked(weapon.Id);
  const int level = available ? stats.GetSavedWeaponLevel(weapon.Id) : 0;
  return ForWeapon(available, level, static_cast<int>(weapon.Levels.size()),
                   StatsHelper::WeaponUpgradeCost(weapon, level), soft, videoReady);
}

bool UpgradePurchaseRule::AnythingForCoins(const StatsHelper& stats, const data::PlayerOptions& options,
                                           const data::SaveInfo& save, int soft) {
  // No video is assumed ready, because that flag only chooses between the outcomes that coins
  // cannot pay for.
  if (ForStage(stats, save, soft, false) == StageButtonAction::BuyWithCoins) return true;
  for (const auto& weapon : options.Weapons)
    if (weapon && ForWeapon(stats, *weapon, soft, false) == WeaponButtonAction::UpgradeWithCoins) return true;
  return false;
}

}  // namespace progression
