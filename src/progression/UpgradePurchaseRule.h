// What a button of the upgrade popup does right now, for the next player stage and for each
// weapon. Coins pay whenever they suffice (a stage also needs the experience to have passed
// it); otherwise a rewarded video grants the purchase, and a weapon below its unlock level is
// only ever unlocked by video. Plain rules on numbers, with thin wrappers on the live records.
#pragma once

namespace data {
class PlayerOptions;
class WeaponInfo;
struct SaveInfo;
}  // namespace data

namespace progression {

class StatsHelper;

enum class StageButtonAction { BuyWithCoins, BuyByVideo, WaitForVideo, AtLastStage };

enum class WeaponButtonAction {
  Locked,            // below its unlock level and no video ready
  UnlockByVideo,     // below its unlock level: a video unlocks it at level 0
  UpgradeWithCoins,  // available and affordable (the first purchase also creates its record)
  UpgradeByVideo,    // available, too dear, a video is ready
  WaitForVideo,      // available, too dear, no video ready
  AtLastLevel,       // nothing left to buy
};

class UpgradePurchaseRule {
 public:
  static StageButtonAction ForStage(bool isMax, bool xpPassed, int cost, int soft, bool videoReady);
  // level: the saved level (0 without a record); levelCount: entries of the weapon's table.
  static WeaponButtonAction ForWeapon(bool available, int level, int levelCount, int cost, int soft, bool videoReady);

  static StageButtonAction ForStage(const StatsHelper& stats, const data::SaveInfo& save, int soft, bool videoReady);
  static WeaponButtonAction ForWeapon(const StatsHelper& stats, const data::WeaponInfo& weapon, int soft,
                                      bool videoReady);
  // The HUD badge: the stage or an available weapon's next level can be paid with coins now.
  static bool AnythingForCoins(const StatsHelper& stats, const data::PlayerOptions& options, const data::SaveInfo& save,
                               int soft);

  static bool IsLocked(WeaponButtonAction a) {
    return a == WeaponButtonAction::Locked || a == WeaponButtonAction::UnlockByVideo;
  }
  static bool NeedsVideo(WeaponButtonAction a) {
    return a == WeaponButtonAction::Locked || a == WeaponButtonAction::UnlockByVideo ||
           a == WeaponButtonAction::UpgradeByVideo || a == WeaponButtonAction::WaitForVideo;
  }
};

}  // namespace progression
