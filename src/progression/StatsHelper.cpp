/*
 * Answers questions about experience levels, player stages, camp stats and weapons from the option
 * tables and the save. It works in three layers: rules on plain tables, queries that pick the
 * table and index for given records, and live queries that fetch the current save and forward to
 * them. Levels and stages count from 0. Missing data gives 0, false or null, so a returned 0 may
 * be a real value or an absent one. The experience level and the bought stage index the same table
 * but are computed separately.
 */
#include "progression/StatsHelper.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/SaturatingMath.h"

namespace progression {

namespace {

using shared::Debugger;

// Bounds check shared by the stage rules; what names the caller in the log. The pointer refers
// into the table, so it is valid only while the table is unchanged.
const data::PlayerLevelInfo* StageEntry(const StatsHelper::Levels& levels, int stage, const char* what) {
  if (stage < 0 || stage >= static_cast<int>(levels.size())) {
    Debugger::LogError(std::string("StatsHelper -> ") + what + ": player stage " + std::to_string(stage) +
                       " is outside the level table of " + std::to_string(levels.size()) + " entries");
    return nullptr;
  }
  return &levels[static_cast<size_t>(stage)];
}

// The first entry of the type wins, and a stat the stage does not list counts as 0.
float StatOf(const data::PlayerLevelInfo& entry, shared::PlayerStatsType type) {
  for (const auto& s : entry.StatInfos)
    if (s.Type == type) return s.Value;
  return 0;
}

// A weapon with 3 levels accepts 0 to 2; anything else is logged and gives null, which the callers
// turn into 0.
const data::WeaponLevelInfo* WeaponLevelEntry(const data::WeaponInfo& weapon, int level) {
  if (level < 0 || level >= static_cast<int>(weapon.Levels.size())) {
    Debugger::LogError("StatsHelper -> weapon " + weapon.Id + " has no level " + std::to_string(level) + " (it has " +
                       std::to_string(weapon.Levels.size()) + ")");
    return nullptr;
  }
  return &weapon.Levels[static_cast<size_t>(level)];
}

}  // namespace

// --- Rules on plain tables.

int StatsHelper::XpLevel(const Levels& levels, float xp) {
  // The whole list is walked: the level is the count of running sums exceeded, not the
  // position of the first one missed.
  int level = 0;
  float sum = 0;
  for (const auto& entry : levels) {
    sum += static_cast<float>(entry.NextLevelXp);
    // The comparison is strict, so a total exactly on a threshold stays on the lower level: with
    // steps of 100 and 200, 100 gives level 0, 101 gives 1 and 301 gives 2. The result can
    // therefore equal the table size, one past the last index.
    if (xp > sum) ++level;
  }
  return level;
}

// Total experience needed to finish the given level, counted from zero and not from the level's
// start. With steps of 100 and 200, level 0 gives 100 and level 1 gives 300. Level -1 gives 0,
// which serves as the start of level 0, and levels past the end give the full sum.
float StatsHelper::LevelTargetXp(const Levels& levels, int level) {
  float sum = 0;
  const int last = std::min(level, static_cast<int>(levels.size()) - 1);
  for (int i = 0; i <= last; ++i) sum += static_cast<float>(levels[static_cast<size_t>(i)].NextLevelXp);
  return sum;
}

// Uses the bought stage as the index into the experience steps, so the result does not depend on
// the player's experience level.
float StatsHelper::NextUpgradingStageXp(const Levels& levels, int stage) {
  return LevelTargetXp(levels, std::min(stage, static_cast<int>(levels.size()) - 1));
}

float StatsHelper::PlayerStatValue(const Levels& levels, int stage, shared::PlayerStatsType type) {
  const auto* entry = StageEntry(levels, stage, "stat value");
  return entry ? StatOf(*entry, type) : 0.f;
}

// Returns the whole value at the next stage, not the gain. The maximum is tested first, so the
// last stage gives a quiet 0 instead of an error about a stage outside the table.
float StatsHelper::PlayerUpgradedValue(const Levels& levels, int stage, shared::PlayerStatsType type) {
  if (IsPlayerStageMax(levels, stage)) return 0;
  const auto* entry = StageEntry(levels, stage + 1, "upgraded stat value");
  return entry ? StatOf(*entry, type) : 0.f;
}

// With 4 entries stage 3 is the last. The size is cast before subtracting because an unsigned 0 -
// 1 would wrap to a huge number; as it is, an empty table counts as already at the maximum.
bool StatsHelper::IsPlayerStageMax(const Levels& levels, int stage) {
  return stage >= static_cast<int>(levels.size()) - 1;
}

// The price of leaving a stage is stored in that stage's own entry. A stage outside the table also
// gives 0, so test for the last stage with IsPlayerStageMax and not by the cost.
int StatsHelper::PlayerStageUpgradeCost(const Levels& levels, int stage) {
  const auto* entry = StageEntry(levels, stage, "upgrade cost");
  return entry ? entry->NextLevelCost : 0;
}

float StatsHelper::CampStatValue(const data::CampStatsUpgradingStages& table, int stageNum) {
  // The number of costs sets the range, and stages outside it are clamped: with 3 costs, stage 3
  // reads value 2 and stage -1 reads value 0. Values is checked separately below because its
  // length may differ.
  const int index = std::clamp(stageNum, 0, std::max(0, static_cast<int>(table.Costs.size()) - 1));
  if (index >= static_cast<int>(table.Values.size())) {
    Debugger::LogError("StatsHelper -> camp stat table has no value for stage " + std::to_string(index));
    return 0;
  }
  return table.Values[static_cast<size_t>(index)];
}

int StatsHelper::CampStatUpgradeCost(const data::CampStatsUpgradingStages& table, int stageNum) {
  // A finished stat is a normal state and gives 0 without a log entry; a negative stage is logged.
  if (stageNum >= static_cast<int>(table.Costs.size())) return 0;
  if (stageNum < 0) {
    Debugger::LogError("StatsHelper -> negative camp stage " + std::to_string(stageNum));
    return 0;
  }
  return table.Costs[static_cast<size_t>(stageNum)];
}

// Each cost buys one step, so 3 costs end at stage 3. Player stages differ: their last stage is
// the table size minus one.
bool StatsHelper::IsCampStatMax(const data::CampStatsUpgradingStages& table, int stageNum) {
  return stageNum >= static_cast<int>(table.Costs.size());
}

bool StatsHelper::IsWeaponUnlockedByLevel(const data::WeaponInfo& weapon, int xpLevel) {
  // UnlockLevel comes from the weapon's asset and may be any int.
  return xpLevel >= shared::SaturatingSubtract(weapon.UnlockLevel, 1).value;
}

// Gives 0 both for a level the weapon lacks, which is logged, and for a stat the level does not
// list, which is not.
float StatsHelper::WeaponStatValue(const data::WeaponInfo& weapon, int level, shared::WeaponStatType type) {
  const auto* entry = WeaponLevelEntry(weapon, level);
  if (!entry) return 0;
  for (const auto& s : entry->WeaponStats)
    if (s.Type == type) return s.Value;
  return 0;
}

// The full value at the next level, not the gain; the maximum is tested first so that level + 1
// stays inside the table.
float StatsHelper::WeaponNextStatValue(const data::WeaponInfo& weapon, int level, shared::WeaponStatType type) {
  if (IsWeaponLevelMax(weapon, level)) return 0;
  return WeaponStatValue(weapon, level + 1, type);
}

// The cost belongs to the step from this level to the next, so pass the level before the purchase.
int StatsHelper::WeaponUpgradeCost(const data::WeaponInfo& weapon, int level) {
  const auto* entry = WeaponLevelEntry(weapon, level);
  return entry ? entry->UpradeToNextCost : 0;
}

// A weapon without levels counts as being at its maximum from level 0 on.
bool StatsHelper::IsWeaponLevelMax(const data::WeaponInfo& weapon, int level) {
  return level >= static_cast<int>(weapon.Levels.size()) - 1;
}

// An absent list is treated like an empty one. The result points into the save and must not be
// kept across changes to that list.
const data::SavedWeaponInfo* StatsHelper::FindSavedWeapon(const Save& save, std::string_view id) {
  if (!save.SavedWeaponInfos) return nullptr;
  for (const auto& w : *save.SavedWeaponInfos)
    if (w.Id == id) return &w;
  return nullptr;
}

const data::CurrentCampStatsInfo* StatsHelper::FindCampStat(const Save& save, shared::CampStatsType type) {
  if (!save.CampStatsInfos) return nullptr;
  for (const auto& c : *save.CampStatsInfos)
    if (c.Type == type) return &c;
  return nullptr;
}

const data::CampStatsUpgradingStages* StatsHelper::FindCampTable(const Options& options, shared::CampStatsType type) {
  for (const auto& t : options.CampStatsUpgradingStages)
    if (t.Type == type) return &t;
  return nullptr;
}

// Null slots in the weapon list are skipped. An unknown id gives null without a log entry;
// FindWeaponInfo is the variant that logs.
const data::WeaponInfo* StatsHelper::FindWeapon(const Options& options, std::string_view id) {
  for (const auto& w : options.Weapons)
    if (w && w->Id == id) return w.get();
  return nullptr;
}

// --- Queries on given records.

int StatsHelper::GetCurrentPlayerXpLevel(const Options& options, const Save& save) {
  return XpLevel(options.PlayerLevelInfos, save.PlayerXp);
}

float StatsHelper::GetPreviousLevelXpValue(const Options& options, const Save& save) {
  // The start of a level is the target of the one before it; at level 0 this asks for level -1 and
  // gets 0.
  return LevelTargetXp(options.PlayerLevelInfos, GetCurrentPlayerXpLevel(options, save) - 1);
}

float StatsHelper::GetNextPlayerLevelXpValue(const Options& options, const Save& save) {
  // Past the last threshold this equals GetPreviousLevelXpValue, so the level spans nothing and
  // callers must not divide by the difference.
  return LevelTargetXp(options.PlayerLevelInfos, GetCurrentPlayerXpLevel(options, save));
}

float StatsHelper::GetNextPlayerUpgradingStageXpValue(const Options& options, const Save& save) {
  return NextUpgradingStageXp(options.PlayerLevelInfos, save.PlayerUpgradingStage);
}

float StatsHelper::GetCurrentPlayerStatValue(const Options& options, const Save& save, shared::PlayerStatsType type) {
  return PlayerStatValue(options.PlayerLevelInfos, save.PlayerUpgradingStage, type);
}

float StatsHelper::GetCurrentPlayerUpgradedValue(const Options& options, const Save& save,
                                                 shared::PlayerStatsType type) {
  return PlayerUpgradedValue(options.PlayerLevelInfos, save.PlayerUpgradingStage, type);
}

bool StatsHelper::IsPlayerLevelMax(const Options& options, const Save& save) {
  return IsPlayerStageMax(options.PlayerLevelInfos, save.PlayerUpgradingStage);
}

int StatsHelper::GetCurrentPlayerLevelUpgradeCost(const Options& options, const Save& save) {
  return PlayerStageUpgradeCost(options.PlayerLevelInfos, save.PlayerUpgradingStage);
}

float StatsHelper::GetCurrentCampStatValue(const Options& options, const Save& save, shared::CampStatsType type) {
  const auto* cur = FindCampStat(save, type);
  const auto* tab = FindCampTable(options, type);
  // Needs both the saved stage and the table of that stat; if either is absent the result is 0.
  return cur && tab ? CampStatValue(*tab, cur->StageNum) : 0.f;
}

int StatsHelper::GetCurrentCampStatUpgradeCost(const Options& options, const Save& save, shared::CampStatsType type) {
  const auto* cur = FindCampStat(save, type);
  const auto* tab = FindCampTable(options, type);
  return cur && tab ? CampStatUpgradeCost(*tab, cur->StageNum) : 0;
}

bool StatsHelper::IsCampStatUpgradedToMax(const Options& options, const Save& save, shared::CampStatsType type) {
  const auto* cur = FindCampStat(save, type);
  const auto* tab = FindCampTable(options, type);
  // Absent data reads as not at the maximum, although the upgrade cost is then 0 as well.
  return cur && tab && IsCampStatMax(*tab, cur->StageNum);
}

bool StatsHelper::IsWeaponUnlocked(const Options& options, const Save& save, std::string_view id) {
  // An entry in the save unlocks the weapon whatever the player's level, which is how one obtained
  // early stays available. Otherwise the level decides, and an id missing from the options is
  // locked.
  if (FindSavedWeapon(save, id)) return true;
  const auto* weapon = FindWeapon(options, id);
  return weapon && IsWeaponUnlockedByLevel(*weapon, GetCurrentPlayerXpLevel(options, save));
}

bool StatsHelper::WasSelected(const Save& save, std::string_view id) {
  const auto* saved = FindSavedWeapon(save, id);
  return saved && saved->WasSelected;
}

int StatsHelper::GetSavedWeaponLevel(const Save& save, std::string_view id) {
  const auto* saved = FindSavedWeapon(save, id);
  // Level 0 is returned for a weapon without a saved entry too, so ask IsWeaponUnlocked to tell
  // the two apart.
  return saved ? saved->Level : 0;
}

// --- Queries on the live records.

void StatsHelper::Inject(platform::ioc::Injector& in) {
  in(PlayerOptions);
  in(DataManager);
}

// Fetched anew for each query, so no pointer to the save is held between calls.
const StatsHelper::Save* StatsHelper::SaveRecord() const { return DataManager ? DataManager->SaveInfo() : nullptr; }

int StatsHelper::GetCurrentPlayerXpLevel() const {
  const auto* save = SaveRecord();
  // The live queries share this pattern: without options or a save they return 0 or false and do
  // not touch the tables.
  return PlayerOptions && save ? GetCurrentPlayerXpLevel(*PlayerOptions, *save) : 0;
}

float StatsHelper::GetLevelTartgetXpValue(int level) const {
  return PlayerOptions ? LevelTargetXp(PlayerOptions->PlayerLevelInfos, level) : 0.f;
}

float StatsHelper::GetPreviousLevelXpValue() const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetPreviousLevelXpValue(*PlayerOptions, *save) : 0.f;
}

float StatsHelper::GetNextPlayerLevelXpValue() const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetNextPlayerLevelXpValue(*PlayerOptions, *save) : 0.f;
}

float StatsHelper::GetNextPlayerUpgradingStageXpValue() const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetNextPlayerUpgradingStageXpValue(*PlayerOptions, *save) : 0.f;
}

float StatsHelper::GetCurrentPlayerStatValue(shared::PlayerStatsType type) const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetCurrentPlayerStatValue(*PlayerOptions, *save, type) : 0.f;
}

float StatsHelper::GetCurrentPlayerUpgradedValue(shared::PlayerStatsType type) const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetCurrentPlayerUpgradedValue(*PlayerOptions, *save, type) : 0.f;
}

bool StatsHelper::IsPlayerLevelMax() const {
  const auto* save = SaveRecord();
  // False also when the records are unavailable, so it does not prove that a next stage exists.
  return PlayerOptions && save && IsPlayerLevelMax(*PlayerOptions, *save);
}

int StatsHelper::GetCurrentPlayerLevelUpgradeCost() const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetCurrentPlayerLevelUpgradeCost(*PlayerOptions, *save) : 0;
}

float StatsHelper::GetCurrentCampStatValue(shared::CampStatsType type) const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetCurrentCampStatValue(*PlayerOptions, *save, type) : 0.f;
}

int StatsHelper::GetCurrentCampStatUpgradeCost(shared::CampStatsType type) const {
  const auto* save = SaveRecord();
  return PlayerOptions && save ? GetCurrentCampStatUpgradeCost(*PlayerOptions, *save, type) : 0;
}

bool StatsHelper::IsCampStatUpgradedToMax(shared::CampStatsType type) const {
  const auto* save = SaveRecord();
  return PlayerOptions && save && IsCampStatUpgradedToMax(*PlayerOptions, *save, type);
}

bool StatsHelper::IsWeaponUnlocked(const std::string& id) const {
  const auto* save = SaveRecord();
  return PlayerOptions && save && IsWeaponUnlocked(*PlayerOptions, *save, id);
}

bool StatsHelper::WasSelected(std::string_view id) const {
  const auto* save = SaveRecord();
  // Selection and saved level come from the save alone, so these two work without the options.
  return save && WasSelected(*save, id);
}

int StatsHelper::GetSavedWeaponLevel(std::string_view id) const {
  const auto* save = SaveRecord();
  return save ? GetSavedWeaponLevel(*save, id) : 0;
}

const data::WeaponInfo* StatsHelper::FindWeaponInfo(std::string_view id) const {
  const auto* weapon = PlayerOptions ? FindWeapon(*PlayerOptions, id) : nullptr;
  // Also logged when the options themselves are absent; the caller still has to handle null.
  if (!weapon) Debugger::LogError("StatsHelper -> no weapon with id " + std::string(id));
  return weapon;
}

}  // namespace progression
