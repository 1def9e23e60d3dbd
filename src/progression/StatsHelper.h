// Turns saved progress (experience, bought player stage, camp stages, weapon levels) into the
// numbers the game shows and uses: levels, thresholds, stat values and prices. All curves are
// tables in PlayerOptions; this class only fixes how they are indexed, summed and clamped.
// It keeps no state. Each query exists twice: on the live records (the options and the data
// facade's save record, read at each call) and as a static rule on given records and tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/IPlayerXpLevel.h"
#include "data/IWeaponUnlockRule.h"
#include "data/PlayerOptions.h"
#include "data/SaveInfo.h"
#include "data/WeaponInfo.h"
#include "shared/SharedEnums.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
}

namespace progression {

class StatsHelper : public data::IWeaponUnlockRule, public data::IPlayerXpLevel {
 public:
  using Levels = std::vector<data::PlayerLevelInfo>;
  using Options = data::PlayerOptions;
  using Save = data::SaveInfo;

  void Inject(platform::ioc::Injector& in);

  // --- On the live records; 0 / false while the options or the save record are missing.
  // Experience level, 0-based (the player sees it + 1).
  int GetCurrentPlayerXpLevel() const override;
  // Cumulative experience that passes `level`.
  float GetLevelTartgetXpValue(int level) const;
  float GetPreviousLevelXpValue() const;
  float GetNextPlayerLevelXpValue() const;
  // Experience that must be exceeded before the next stage can be bought with coins.
  float GetNextPlayerUpgradingStageXpValue() const;
  float GetCurrentPlayerStatValue(shared::PlayerStatsType type) const;
  // The stat at the next stage; 0 when the stage is the last one.
  float GetCurrentPlayerUpgradedValue(shared::PlayerStatsType type) const;
  bool IsPlayerLevelMax() const;
  int GetCurrentPlayerLevelUpgradeCost() const;
  float GetCurrentCampStatValue(shared::CampStatsType type) const;
  int GetCurrentCampStatUpgradeCost(shared::CampStatsType type) const;
  bool IsCampStatUpgradedToMax(shared::CampStatsType type) const;
  bool IsWeaponUnlocked(const std::string& id) const override;
  bool WasSelected(std::string_view id) const;
  int GetSavedWeaponLevel(std::string_view id) const;
  // The weapon record with this id, or null (logged).
  const data::WeaponInfo* FindWeaponInfo(std::string_view id) const;

  // --- The same queries on given records.
  static int GetCurrentPlayerXpLevel(const Options& options, const Save& save);
  static float GetPreviousLevelXpValue(const Options& options, const Save& save);
  static float GetNextPlayerLevelXpValue(const Options& options, const Save& save);
  static float GetNextPlayerUpgradingStageXpValue(const Options& options, const Save& save);
  static float GetCurrentPlayerStatValue(const Options& options, const Save& save, shared::PlayerStatsType type);
  static float GetCurrentPlayerUpgradedValue(const Options& options, const Save& save, shared::PlayerStatsType type);
  static bool IsPlayerLevelMax(const Options& options, const Save& save);
  static int GetCurrentPlayerLevelUpgradeCost(const Options& options, const Save& save);
  // No saved record or no table of that type: 0, 0 and not max.
  static float GetCurrentCampStatValue(const Options& options, const Save& save, shared::CampStatsType type);
  static int GetCurrentCampStatUpgradeCost(const Options& options, const Save& save, shared::CampStatsType type);
  static bool IsCampStatUpgradedToMax(const Options& options, const Save& save, shared::CampStatsType type);
  // Owned (a saved record exists), else reached by level; an id the options lack is locked.
  static bool IsWeaponUnlocked(const Options& options, const Save& save, std::string_view id);
  static bool WasSelected(const Save& save, std::string_view id);
  static int GetSavedWeaponLevel(const Save& save, std::string_view id);

  // --- The rules on plain tables and numbers.
  // Number of cumulative thresholds that xp strictly exceeds (0..levels.size()).
  static int XpLevel(const Levels& levels, float xp);
  // Sum of NextLevelXp over indices 0..level: empty below 0, the whole list at or past the end.
  static float LevelTargetXp(const Levels& levels, int level);
  static float NextUpgradingStageXp(const Levels& levels, int stage);
  // The stat at this stage; 0 when the stage lists no such stat. A stage outside the table is
  // a data fault: logged, 0.
  static float PlayerStatValue(const Levels& levels, int stage, shared::PlayerStatsType type);
  static float PlayerUpgradedValue(const Levels& levels, int stage, shared::PlayerStatsType type);
  static bool IsPlayerStageMax(const Levels& levels, int stage);
  static int PlayerStageUpgradeCost(const Levels& levels, int stage);
  // The value index is bounded by the length of Costs, so after the last purchase the value
  // stays at the last priced stage.
  static float CampStatValue(const data::CampStatsUpgradingStages& table, int stageNum);
  static int CampStatUpgradeCost(const data::CampStatsUpgradingStages& table, int stageNum);
  static bool IsCampStatMax(const data::CampStatsUpgradingStages& table, int stageNum);
  // UnlockLevel counts displayed levels, which start at 1.
  static bool IsWeaponUnlockedByLevel(const data::WeaponInfo& weapon, int xpLevel);
  // Weapon levels: the stat and the next level's price at saved level k; "next" is k + 1.
  static float WeaponStatValue(const data::WeaponInfo& weapon, int level, shared::WeaponStatType type);
  static float WeaponNextStatValue(const data::WeaponInfo& weapon, int level, shared::WeaponStatType type);
  static int WeaponUpgradeCost(const data::WeaponInfo& weapon, int level);
  static bool IsWeaponLevelMax(const data::WeaponInfo& weapon, int level);

  // Lookups; null when absent.
  static const data::SavedWeaponInfo* FindSavedWeapon(const Save& save, std::string_view id);
  static const data::CurrentCampStatsInfo* FindCampStat(const Save& save, shared::CampStatsType type);
  static const data::CampStatsUpgradingStages* FindCampTable(const Options& options, shared::CampStatsType type);
  static const data::WeaponInfo* FindWeapon(const Options& options, std::string_view id);

 private:
  const Save* SaveRecord() const;

  data::PlayerOptions* PlayerOptions = nullptr;
  data::DataManager* DataManager = nullptr;
};

}  // namespace progression
