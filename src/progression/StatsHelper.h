// Turns saved progress (experience, bought player stage, camp stages, weapon levels) into the
// numbers the game shows and uses: levels, thresholds, stat values and prices. All curves are
// tables in PlayerOptions; this class only fixes how they are indexed, summed and clamped.
// It keeps no state: the instance queries read the options and the save record at each call,
// and the static rules take the tables and numbers directly so they can be driven alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerOptions.h"
#include "data/SaveInfo.h"
#include "data/SharedEnums.h"
#include "data/WeaponInfo.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
}

namespace progression {

class StatsHelper {
 public:
  using Levels = std::vector<data::PlayerLevelInfo>;

  void Inject(platform::ioc::Injector& in);

  // --- Queries on the live options and save record (0 / false when either is missing).
  int GetCurrentPlayerXpLevel() const;
  float GetLevelTartgetXpValue(int level) const;
  float GetPreviousLevelXpValue() const;
  float GetNextPlayerLevelXpValue() const;
  // Experience that must be exceeded before the next stage can be bought with coins.
  float GetNextPlayerUpgradingStageXpValue() const;
  float GetCurrentPlayerStatValue(data::PlayerStatsType type) const;
  // The stat at the next stage; 0 when the stage is the last one.
  float GetCurrentPlayerUpgradedValue(data::PlayerStatsType type) const;
  bool IsPlayerLevelMax() const;
  int GetCurrentPlayerLevelUpgradeCost() const;
  float GetCurrentCampStatValue(data::CampStatsType type) const;
  int GetCurrentCampStatUpgradeCost(data::CampStatsType type) const;
  bool IsCampStatUpgradedToMax(data::CampStatsType type) const;
  bool IsWeaponUnlocked(std::string_view id) const;
  bool WasSelected(std::string_view id) const;
  int GetSavedWeaponLevel(std::string_view id) const;
  // The weapon record with this id, or null (logged).
  const data::WeaponInfo* FindWeaponInfo(std::string_view id) const;

  // --- The rules themselves, on plain tables.

  // Number of cumulative thresholds that xp strictly exceeds (0..levels.size()).
  static int XpLevel(const Levels& levels, float xp);
  // Sum of NextLevelXp over indices 0..level (empty below 0, the whole list at or past the end).
  static float LevelTargetXp(const Levels& levels, int level);
  static float NextUpgradingStageXp(const Levels& levels, int stage);
  // Value of the stat at this stage; 0 when the stage has no such stat. A stage outside the
  // table is a data fault: logged, 0.
  static float PlayerStatValue(const Levels& levels, int stage, data::PlayerStatsType type);
  static float PlayerUpgradedValue(const Levels& levels, int stage, data::PlayerStatsType type);
  static bool IsPlayerStageMax(const Levels& levels, int stage);
  static int PlayerStageUpgradeCost(const Levels& levels, int stage);

  // Camp stat at a stage. The value index is bounded by the length of Costs, so after the
  // last purchase the value stays at the last priced stage.
  static float CampStatValue(const data::CampStatsUpgradingStages& table, int stageNum);
  static int CampStatUpgradeCost(const data::CampStatsUpgradingStages& table, int stageNum);
  static bool IsCampStatMax(const data::CampStatsUpgradingStages& table, int stageNum);

  // Unlocked by its own saved record, else by the experience level reaching UnlockLevel - 1.
  static bool IsWeaponUnlockedByLevel(const data::WeaponInfo& weapon, int xpLevel);

  // Weapon level rules: stats and next-level price at saved level k; "next" stats are k + 1.
  static float WeaponStatValue(const data::WeaponInfo& weapon, int level, data::WeaponStatType type);
  static float WeaponNextStatValue(const data::WeaponInfo& weapon, int level, data::WeaponStatType type);
  static int WeaponUpgradeCost(const data::WeaponInfo& weapon, int level);
  static bool IsWeaponLevelMax(const data::WeaponInfo& weapon, int level);

  // Saved-record lookups (null when absent).
  static const data::SavedWeaponInfo* FindSavedWeapon(const data::SaveInfo& save, std::string_view id);
  static const data::CurrentCampStatsInfo* FindCampStat(const data::SaveInfo& save, data::CampStatsType type);
  static const data::CampStatsUpgradingStages* FindCampTable(const data::PlayerOptions& options,
                                                              data::CampStatsType type);

 private:
  const data::SaveInfo* Save() const;
  const Levels* LevelTable() const;

  data::PlayerOptions* PlayerOptions = nullptr;
  data::DataManager* DataManager = nullptr;
};

}  // namespace progression
