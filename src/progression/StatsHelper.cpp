#include "progression/StatsHelper.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/ioc/Injector.h"

namespace progression {

namespace {

using platform::core::Log;

const data::PlayerLevelInfo* StageEntry(const StatsHelper::Levels& levels, int stage, const char* what) {
  if (stage < 0 || stage >= static_cast<int>(levels.size())) {
    Log::Error(std::string("StatsHelper -> ") + what + ": player stage " + std::to_string(stage) +
               " is outside the level table of " + std::to_string(levels.size()) + " entries");
    return nullptr;
  }
  return &levels[static_cast<size_t>(stage)];
}

float StatOf(const data::PlayerLevelInfo& entry, data::PlayerStatsType type) {
  for (const auto& s : entry.StatInfos)
    if (s.Type == type) return s.Value;
  return 0;
}

const data::WeaponLevelInfo* WeaponLevelEntry(const data::WeaponInfo& weapon, int level) {
  if (level < 0 || level >= static_cast<int>(weapon.Levels.size())) {
    Log::Error("StatsHelper -> weapon " + weapon.Id + " has no level " + std::to_string(level) + " (it has " +
               std::to_string(weapon.Levels.size()) + ")");
    return nullptr;
  }
  return &weapon.Levels[static_cast<size_t>(level)];
}

}  // namespace

// --- Rules on plain tables.

int StatsHelper::XpLevel(const Levels& levels, float xp) {
  // The whole list is walked, so a zero-XP entry after a missed threshold still counts as
  // passed whenever the running sum is exceeded.
  int level = 0;
  float sum = 0;
  for (const auto& entry : levels) {
    sum += static_cast<float>(entry.NextLevelXp);
    if (xp > sum) ++level;
  }
  return level;
}

float StatsHelper::LevelTargetXp(const Levels& levels, int level) {
  float sum = 0;
  const int last = std::min(level, static_cast<int>(levels.size()) - 1);
  for (int i = 0; i <= last; ++i) sum += static_cast<float>(levels[static_cast<size_t>(i)].NextLevelXp);
  return sum;
}

float StatsHelper::NextUpgradingStageXp(const Levels& levels, int stage) {
  return LevelTargetXp(levels, std::min(stage, static_cast<int>(levels.size()) - 1));
}

float StatsHelper::PlayerStatValue(const Levels& levels, int stage, data::PlayerStatsType type) {
  const auto* entry = StageEntry(levels, stage, "stat value");
  return entry ? StatOf(*entry, type) : 0.f;
}

float StatsHelper::PlayerUpgradedValue(const Levels& levels, int stage, data::PlayerStatsType type) {
  if (IsPlayerStageMax(levels, stage)) return 0;
  const auto* entry = StageEntry(levels, stage + 1, "upgraded stat value");
  return entry ? StatOf(*entry, type) : 0.f;
}

bool StatsHelper::IsPlayerStageMax(const Levels& levels, int stage) {
  return stage >= static_cast<int>(levels.size()) - 1;
}

int StatsHelper::PlayerStageUpgradeCost(const Levels& levels, int stage) {
  const auto* entry = StageEntry(levels, stage, "upgrade cost");
  return entry ? entry->NextLevelCost : 0;
}

float StatsHelper::CampStatValue(const data::CampStatsUpgradingStages& table, int stageNum) {
  if (table.Costs.empty()) {
    Log::Error("StatsHelper -> camp stat table without costs");
    return 0;
  }
  const int index = std::clamp(stageNum, 0, static_cast<int>(table.Costs.size()) - 1);
  if (index >= static_cast<int>(table.Values.size())) {
    Log::Error("StatsHelper -> camp stat table has fewer values than costs");
    return 0;
  }
  return table.Values[static_cast<size_t>(index)];
}

int StatsHelper::CampStatUpgradeCost(const data::CampStatsUpgradingStages& table, int stageNum) {
  if (stageNum >= static_cast<int>(table.Costs.size())) return 0;
  if (stageNum < 0) {
    Log::Error("StatsHelper -> negative camp stage " + std::to_string(stageNum));
    return 0;
  }
  return table.Costs[static_cast<size_t>(stageNum)];
}

bool StatsHelper::IsCampStatMax(const data::CampStatsUpgradingStages& table, int stageNum) {
  return stageNum >= static_cast<int>(table.Costs.size());
}

bool StatsHelper::IsWeaponUnlockedByLevel(const data::WeaponInfo& weapon, int xpLevel) {
  // UnlockLevel counts displayed levels, which start at 1.
  return xpLevel >= weapon.UnlockLevel - 1;
}

float StatsHelper::WeaponStatValue(const data::WeaponInfo& weapon, int level, data::WeaponStatType type) {
  const auto* entry = WeaponLevelEntry(weapon, level);
  if (!entry) return 0;
  for (const auto& s : entry->WeaponStats)
    if (s.Type == type) return s.Value;
  return 0;
}

float StatsHelper::WeaponNextStatValue(const data::WeaponInfo& weapon, int level, data::WeaponStatType type) {
  if (IsWeaponLevelMax(weapon, level)) return 0;
  return WeaponStatValue(weapon, level + 1, type);
}

int StatsHelper::WeaponUpgradeCost(const data::WeaponInfo& weapon, int level) {
  const auto* entry = WeaponLevelEntry(weapon, level);
  return entry ? entry->UpradeToNextCost : 0;
}

bool StatsHelper::IsWeaponLevelMax(const data::WeaponInfo& weapon, int level) {
  return level >= static_cast<int>(weapon.Levels.size()) - 1;
}

const data::SavedWeaponInfo* StatsHelper::FindSavedWeapon(const data::SaveInfo& save, std::string_view id) {
  if (!save.SavedWeaponInfos) return nullptr;
  for (const auto& w : *save.SavedWeaponInfos)
    if (w.Id == id) return &w;
  return nullptr;
}

const data::CurrentCampStatsInfo* StatsHelper::FindCampStat(const data::SaveInfo& save, data::CampStatsType type) {
  if (!save.CampStatsInfos) return nullptr;
  for (const auto& c : *save.CampStatsInfos)
    if (c.Type == type) return &c;
  return nullptr;
}

const data::CampStatsUpgradingStages* StatsHelper::FindCampTable(const data::PlayerOptions& options,
                                                                  data::CampStatsType type) {
  for (const auto& t : options.CampStatsUpgradingStages)
    if (t.Type == type) return &t;
  return nullptr;
}

// --- Queries on the live records.

const StatsHelper::Levels* StatsHelper::LevelTable() const {
  return PlayerOptions ? &PlayerOptions->PlayerLevelInfos : nullptr;
}

int StatsHelper::GetCurrentPlayerXpLevel() const {
  const auto* levels = LevelTable();
  const auto* save = Save();
  return levels && save ? XpLevel(*levels, save->PlayerXp) : 0;
}

float StatsHelper::GetLevelTartgetXpValue(int level) const {
  const auto* levels = LevelTable();
  return levels ? LevelTargetXp(*levels, level) : 0.f;
}

float StatsHelper::GetPreviousLevelXpValue() const { return GetLevelTartgetXpValue(GetCurrentPlayerXpLevel() - 1); }

float StatsHelper::GetNextPlayerLevelXpValue() const { return GetLevelTartgetXpValue(GetCurrentPlayerXpLevel()); }

float StatsHelper::GetNextPlayerUpgradingStageXpValue() const {
  const auto* levels = LevelTable();
  const auto* save = Save();
  return levels && save ? NextUpgradingStageXp(*levels, save->PlayerUpgradingStage) : 0.f;
}

float StatsHelper::GetCurrentPlayerStatValue(data::PlayerStatsType type) const {
  const auto* levels = LevelTable();
  const auto* save = Save();
  return levels && save ? PlayerStatValue(*levels, save->PlayerUpgradingStage, type) : 0.f;
}

float StatsHelper::GetCurrentPlayerUpgradedValue(data::PlayerStatsType type) const {
  const auto* levels = LevelTable();
  const auto* save = Save();
  return levels && save ? PlayerUpgradedValue(*levels, save->PlayerUpgradingStage, type) : 0.f;
}

bool StatsHelper::IsPlayerLevelMax() const {
  const auto* levels = LevelTable();
  const auto* save = Save();
  return levels && save && IsPlayerStageMax(*levels, save->PlayerUpgradingStage);
}

int StatsHelper::GetCurrentPlayerLevelUpgradeCost() const {
  const auto* levels = LevelTable();
  const auto* save = Save();
  return levels && save ? PlayerStageUpgradeCost(*levels, save->PlayerUpgradingStage) : 0;
}

float StatsHelper::GetCurrentCampStatValue(data::CampStatsType type) const {
  const auto* save = Save();
  if (!save || !PlayerOptions) return 0;
  const auto* cur = FindCampStat(*save, type);
  const auto* tab = FindCampTable(*PlayerOptions, type);
  return cur && tab ? CampStatValue(*tab, cur->StageNum) : 0.f;
}

int StatsHelper::GetCurrentCampStatUpgradeCost(data::CampStatsType type) const {
  const auto* save = Save();
  if (!save || !PlayerOptions) return 0;
  const auto* cur = FindCampStat(*save, type);
  const auto* tab = FindCampTable(*PlayerOptions, type);
  return cur && tab ? CampStatUpgradeCost(*tab, cur->StageNum) : 0;
}

bool StatsHelper::IsCampStatUpgradedToMax(data::CampStatsType type) const {
  const auto* save = Save();
  if (!save || !PlayerOptions) return false;
  const auto* cur = FindCampStat(*save, type);
  const auto* tab = FindCampTable(*PlayerOptions, type);
  return cur && tab && IsCampStatMax(*tab, cur->StageNum);
}

bool StatsHelper::IsWeaponUnlocked(std::string_view id) const {
  const auto* save = Save();
  if (save && FindSavedWeapon(*save, id)) return true;
  if (!PlayerOptions) return false;
  // An id the options do not know is simply locked, not an error.
  for (const auto& w : PlayerOptions->Weapons)
    if (w && w->Id == id) return IsWeaponUnlockedByLevel(*w, GetCurrentPlayerXpLevel());
  return false;
}

bool StatsHelper::WasSelected(std::string_view id) const {
  const auto* save = Save();
  const auto* saved = save ? FindSavedWeapon(*save, id) : nullptr;
  return saved && saved->WasSelected;
}

int StatsHelper::GetSavedWeaponLevel(std::string_view id) const {
  const auto* save = Save();
  const auto* saved = save ? FindSavedWeapon(*save, id) : nullptr;
  return saved ? saved->Level : 0;
}

const data::WeaponInfo* StatsHelper::FindWeaponInfo(std::string_view id) const {
  if (PlayerOptions)
    for (const auto& w : PlayerOptions->Weapons)
      if (w && w->Id == id) return w.get();
  Log::Error("StatsHelper -> no weapon with id " + std::string(id));
  return nullptr;
}

}  // namespace progression
