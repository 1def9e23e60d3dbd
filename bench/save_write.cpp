// Cost of one save: serializing a late-campaign record (50 states, 40 towers, 9 weapons,
// offers and daily offers) and writing it atomically to the save file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/SaveJson.h"
#include "data/SaveSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

namespace {
// Builds the record that all three benchmarks share. Apart from the dates, its contents are the
// same on each call, so the sizes and times can be compared between runs.
data::SaveInfo LateCampaignSave() {
  using namespace data;
  // The clock is read once, so all the dates below are exact offsets from the same moment.
  const DateTime now = DateTime::Now();
  SaveInfo info("1.0.0");
  info.PlayerUpgradingStage = 12;
  info.CampStatsInfos = std::vector<CurrentCampStatsInfo>{{shared::CampStatsType::HitPoints, 8, 0}};
  // The second value cycles from 3 to 6: i = 5 gives State_6 with 4.
  for (int i = 0; i < 50; ++i) info.SavedStates.push_back({"State_" + std::to_string(i + 1), 3 + i % 4});
  for (int i = 0; i < 40; ++i) info.SavedTowerInfos.push_back({"TowerPoint_" + std::to_string(i), 1 + i % 3, 25 * i});
  // The list is optional and has to be created before the loop below can push into it.
  info.SavedWeaponInfos.emplace();
  const char* weapons[] = {"Assault", "GrenadeGun", "Shotgun",  "Pistol",     "MachineGun",
                           "BMG",     "Minigun",    "TeslaGun", "Firethrower"};
  for (const char* id : weapons) info.SavedWeaponInfos->push_back({id, 3, true});
  info.SelectedWeaponId = "Minigun";
  info.PlayerXp = 48213.75f;
  info.SoftCount = 1250400;
  info.HardCount = 310;
  info.LastInterDate = now;
  info.LastRewardedDate = now.AddSeconds(-95.5);
  info.DoneTutorials = {shared::TutorialType::Basic, shared::TutorialType::Basic_CurrencyCollecting,
                        shared::TutorialType::Upgrade};
  info.UnlockedSkins = {"Desert", "Night", "Arctic"};
  info.SelectedSkinId = "Night";
  // The amounts are 500, 1000 and 1500, and only the first entry has its flag set.
  for (int i = 0; i < 3; ++i) info.SavedDailyDatas.push_back({shared::CurrencyType::Soft, 500 * (i + 1), now, i == 0});
  for (int i = 0; i < 4; ++i) {
    // The end dates lie one day ahead here and one hour ahead for the locked offers.
    info.ShowingOffers.push_back({"Offer_" + std::to_string(i), true, now, now.AddSeconds(86400)});
    info.LockedOffers.push_back({"Locked_" + std::to_string(i), i % 2 == 0, now, now.AddSeconds(3600)});
  }
  return info;
}

// The record is built once outside the loop, so only the writing is timed. The size of the last
// text is reported next to the time.
void BM_SerializeSave(benchmark::State& state) {
  const data::SaveInfo info = LateCampaignSave();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = data::SaveJson::Write(info);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeSave);

// The input text comes from the same writer, so the parser reads the format that the game saves.
// The error string is created anew in each pass and is part of the measured time.
void BM_ParseSave(benchmark::State& state) {
  const data::SaveInfo info = LateCampaignSave();
  const std::string text = data::SaveJson::Write(info);
  for (auto _ : state) {
    std::string error;
    auto read = data::SaveJson::Read(text, info, "bench", error);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ParseSave);

// Serialize and write through the save system: temporary file, fsync, rename, folder fsync.
// The folder is under $TMPDIR (or /tmp); the fsync cost depends on that file system.
void BM_SerializeAndWriteSave(benchmark::State& state) {
  // mkdtemp replaces the six X characters in place, so the path must be a writable string, and
  // afterwards folder holds the real name. The unique name keeps parallel runs apart.
  std::string folder = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    // The block destroys the save system, the preferences and the storage, in that order, before
    // their folder is deleted.
    platform::storage::Storage storage{std::filesystem::path(folder)};
    platform::storage::PreferenceStore prefs(storage);
    data::SaveSystem saves(storage, prefs, "1.0.0");
    // Init and the building of the record come before the loop, so they are not timed.
    saves.Init();
    const data::SaveInfo info = LateCampaignSave();
    for (auto _ : state) {
      if (!saves.SaveSaveInfo(info)) state.SkipWithError("write failed");
    }
  }
  std::error_code ec;
  // The error_code form does not throw on a file system error, so a failed clean-up does not spoil
  // a finished measurement.
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SerializeAndWriteSave)->Unit(benchmark::kMicrosecond);
}  // namespace
