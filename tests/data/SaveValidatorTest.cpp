#include "data/SaveValidator.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using data::SavedStateInfo;
using data::SavedWeaponInfo;
using data::SaveInfo;
using data::SaveValidator;
using platform::core::LogCapture;

namespace {

// Five states in play order with 3, 2, 4, 1 and 2 waves.
SaveValidator::Content Campaign() {
  SaveValidator::Content content;
  content.States = {{"S1", 0, 3}, {"S2", 1, 2}, {"S3", 2, 4}, {"S4", 3, 1}, {"S5", 4, 2}};
  return content;
}

struct StatesCase {
  const char* name;
  std::vector<SavedStateInfo> saved;
  std::vector<SavedStateInfo> expected;
  int changes;
  const char* logged;  // the start of a message after the source, when there is one
};

}  // namespace

// Damaged campaign progress: no mend gives back less than the rest of the list shows, and the
// list comes out as the game writes it (every state before the furthest one won).
TEST(SaveValidator, MendsTheCampaignWithoutLosingProgress) {
  const StatesCase cases[] = {
      {"as the game writes it", {{"S1", 3}, {"S2", 2}, {"S3", 1}}, {{"S1", 3}, {"S2", 2}, {"S3", 1}}, 0, nullptr},
      {"every state won",
       {{"S1", 3}, {"S2", 2}, {"S3", 4}, {"S4", 1}, {"S5", 2}},
       {{"S1", 3}, {"S2", 2}, {"S3", 4}, {"S4", 1}, {"S5", 2}},
       0,
       nullptr},
      {"a fresh save", {}, {}, 0, nullptr},
      {"INT_MAX on the furthest state: it is done",
       {{"S1", 3}, {"S2", INT_MAX}},
       {{"S1", 3}, {"S2", 2}},
       1,
       "SavedStates[1].DoneWavesCount: 2147483647 -> 2"},
      {"INT_MAX on a won state",
       {{"S1", INT_MAX}, {"S2", 1}},
       {{"S1", 3}, {"S2", 1}},
       1,
       "SavedStates[0].DoneWavesCount: 2147483647 -> 3"},
      {"negative on a state before the furthest: it was won",
       {{"S1", -5}, {"S2", 2}, {"S3", 1}},
       {{"S1", 3}, {"S2", 2}, {"S3", 1}},
       1,
       "SavedStates[0].DoneWavesCount: -5 -> 3"},
      {"negative on the furthest state: replayed, the earlier ones stay won",
       {{"S1", 3}, {"S2", 2}, {"S3", -1}},
       {{"S1", 3}, {"S2", 2}},
       1,
       "SavedStates[2].DoneWavesCount: -1 -> dropped"},
      {"INT_MIN alone", {{"S1", INT_MIN}}, {}, 1, "SavedStates[0].DoneWavesCount: -2147483648 -> dropped"},
      {"zero on the furthest state", {{"S1", 3}, {"S2", 0}}, {{"S1", 3}}, 1, "SavedStates[1].DoneWavesCount: 0"},
      {"a won state saved with fewer waves than it has now",
       {{"S1", 3}, {"S2", 1}, {"S3", 4}, {"S4", 1}},
       {{"S1", 3}, {"S2", 2}, {"S3", 4}, {"S4", 1}},
       1,
       "SavedStates[1].DoneWavesCount: 1 -> 2 (S2 comes before S4"},
      {"a gap before a state with progress",
       {{"S1", 3}, {"S3", 2}},
       {{"S1", 3}, {"S2", 2}, {"S3", 2}},
       1,
       "SavedStates: no entry for S2 -> \"S2\" with DoneWavesCount 2"},
      {"only the furthest state listed",
       {{"S4", 1}},
       {{"S1", 3}, {"S2", 2}, {"S3", 4}, {"S4", 1}},
       3,
       "SavedStates: no entry for S1"},
      {"an unknown state",
       {{"S1", 3}, {"Gone", 7}, {"S2", 1}},
       {{"S1", 3}, {"S2", 1}},
       1,
       "SavedStates[1].Id: \"Gone\" -> dropped"},
      {"a second entry of a state keeps the larger count",
       {{"S1", 3}, {"S2", 2}, {"S2", 1}},
       {{"S1", 3}, {"S2", 2}},
       1,
       "SavedStates[2]: \"S2\" -> dropped"},
      {"entries out of order are only put back in order", {{"S2", 1}, {"S1", 3}}, {{"S1", 3}, {"S2", 1}}, 0, nullptr},
  };
  for (const StatesCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveInfo info("1.0");
    info.SavedStates = c.saved;
    LogCapture log;
    EXPECT_EQ(SaveValidator::Validate(info, Campaign(), "Save.txt"), c.changes);
    EXPECT_EQ(info.SavedStates, c.expected);
    EXPECT_EQ(log.Errors(), c.changes) << log.Text();
    if (c.logged) {
      EXPECT_TRUE(log.Contains(std::string("Save.txt: ") + c.logged)) << log.Text();
    }
    // A mended record is one the game could have written: nothing more to mend.
    EXPECT_EQ(SaveValidator::Validate(info, Campaign(), "Save.txt"), 0);
    EXPECT_EQ(info.SavedStates, c.expected);
  }
}

// The list is compared with the states in the options' order, which is the order the game
// saves them in, whatever their play order.
TEST(SaveValidator, TakesAListOfStatesListedOutOfPlayOrderAsItIs) {
  SaveValidator::Content content;
  content.States = {{"C", 2, 1}, {"A", 0, 2}, {"B", 1, 3}};
  SaveInfo info("1.0");
  info.SavedStates = {{"C", 1}, {"A", 2}, {"B", 3}};
  EXPECT_EQ(SaveValidator::Validate(info, content, "Save.txt"), 0);
  EXPECT_EQ(info.SavedStates, (std::vector<SavedStateInfo>{{"C", 1}, {"A", 2}, {"B", 3}}));

  // B (order 1) saved alone: A, which comes before it in play, was won.
  info.SavedStates = {{"B", 1}};
  EXPECT_EQ(SaveValidator::Validate(info, content, "Save.txt"), 1);
  EXPECT_EQ(info.SavedStates, (std::vector<SavedStateInfo>{{"A", 2}, {"B", 1}}));
}

// A state without waves has nothing to save: it needs no entry to count as passed.
TEST(SaveValidator, WantsNoEntryForAStateWithoutWaves) {
  SaveValidator::Content content;
  content.States = {{"A", 0, 2}, {"B", 1, 0}, {"C", 2, 1}};
  SaveInfo info("1.0");
  info.SavedStates = {{"A", 2}, {"C", 1}};
  EXPECT_EQ(SaveValidator::Validate(info, content, "Save.txt"), 0);
  info.SavedStates = {{"A", 2}, {"B", 5}, {"C", 1}};
  EXPECT_EQ(SaveValidator::Validate(info, content, "Save.txt"), 1);
  EXPECT_EQ(info.SavedStates, (std::vector<SavedStateInfo>{{"A", 2}, {"C", 1}}));
  EXPECT_EQ(SaveValidator::Validate(info, content, "Save.txt"), 0);
}

namespace {

// A level table of 5 stages, a camp stat with 7 stages to buy, Assault with 3 levels and
// Shotgun with 2.
SaveValidator::Content Tables() {
  SaveValidator::Content content;
  content.PlayerStages = 5;
  content.CampStats = {{shared::CampStatsType::HitPoints, 7}};
  content.Weapons = {{"Assault", 3}, {"Shotgun", 2}};
  return content;
}

SaveInfo GoodPlayer() {
  SaveInfo info("1.0");
  info.PlayerUpgradingStage = 4;
  info.CampStatsInfos = std::vector<data::CurrentCampStatsInfo>{{shared::CampStatsType::HitPoints, 7, 0}};
  info.SelectedWeaponId = "Shotgun";
  // A weapon this build does not know is left alone: there is no table to judge it by.
  info.SavedWeaponInfos = std::vector<SavedWeaponInfo>{{"Assault", 2, true}, {"Shotgun", 1, true}, {"Laser", 99}};
  info.SoftCount = 100;
  info.HardCount = 5;
  info.SavedCampUpgradePrice = -1;
  info.PlayerXp = 0;
  return info;
}

struct TableCase {
  const char* name;
  std::function<void(SaveInfo&)> damage;
  std::function<void(SaveInfo&)> mend;  // applied to the good record, gives the expected one
  const char* logged;
};

}  // namespace

// Stages and levels out of their tables are brought to the nearest end, so that the soldier
// and the camp always have a row to read (a level past the table leaves a soldier who cannot
// shoot); the selected weapon is always one of the game's.
TEST(SaveValidator, ClampsStagesAndLevelsToTheTables) {
  auto weapons = [](SaveInfo& info) -> std::vector<SavedWeaponInfo>& { return *info.SavedWeaponInfos; };
  const TableCase cases[] = {
      {"player stage past the table", [](SaveInfo& i) { i.PlayerUpgradingStage = INT_MAX; },
       [](SaveInfo& i) { i.PlayerUpgradingStage = 4; }, "PlayerUpgradingStage: 2147483647 -> 4"},
      {"negative player stage", [](SaveInfo& i) { i.PlayerUpgradingStage = -1; },
       [](SaveInfo& i) { i.PlayerUpgradingStage = 0; }, "PlayerUpgradingStage: -1 -> 0"},
      {"camp stage past the top one", [](SaveInfo& i) { (*i.CampStatsInfos)[0].StageNum = 8; }, [](SaveInfo&) {},
       "CampStatsInfos[0].StageNum: 8 -> 7"},
      {"negative camp stage", [](SaveInfo& i) { (*i.CampStatsInfos)[0].StageNum = INT_MIN; },
       [](SaveInfo& i) { (*i.CampStatsInfos)[0].StageNum = 0; }, "CampStatsInfos[0].StageNum: -2147483648 -> 0"},
      {"weapon level past its table", [&](SaveInfo& i) { weapons(i)[1].Level = 2; }, [](SaveInfo&) {},
       "SavedWeaponInfos[1].Level: 2 -> 1"},
      {"negative weapon level", [&](SaveInfo& i) { weapons(i)[0].Level = -4; },
       [&](SaveInfo& i) { weapons(i)[0].Level = 0; }, "SavedWeaponInfos[0].Level: -4 -> 0"},
      {"unknown selected weapon", [](SaveInfo& i) { i.SelectedWeaponId = "Laser"; },
       [](SaveInfo& i) { i.SelectedWeaponId = "Assault"; }, "SelectedWeaponId: \"Laser\" -> \"Assault\""},
      {"no selected weapon", [](SaveInfo& i) { i.SelectedWeaponId.reset(); },
       [](SaveInfo& i) { i.SelectedWeaponId = "Assault"; }, "SelectedWeaponId: null -> \"Assault\""},
      {"unknown selected weapon and the first one not owned",
       [&](SaveInfo& i) {
         i.SelectedWeaponId = "";
         weapons(i).erase(weapons(i).begin());
       },
       [&](SaveInfo& i) {
         i.SelectedWeaponId = "Assault";
         weapons(i).erase(weapons(i).begin());
         weapons(i).push_back({"Assault", 0, true});
       },
       "SelectedWeaponId: \"\" -> \"Assault\" (no such weapon; Assault added to SavedWeaponInfos)"},
      {"negative balances and price",
       [](SaveInfo& i) {
         i.SoftCount = -5;
         i.HardCount = INT_MIN;
         i.SavedCampUpgradePrice = -7;
         i.PlayerXp = -3;
       },
       [](SaveInfo& i) {
         i.SoftCount = 0;
         i.HardCount = 0;
       },
       "SoftCount: -5 -> 0"},
  };
  {
    SaveInfo good = GoodPlayer();
    LogCapture log;
    EXPECT_EQ(SaveValidator::Validate(good, Tables(), "Save.txt"), 0) << log.Text();
    EXPECT_EQ(good, GoodPlayer());
  }
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveInfo info = GoodPlayer();
    c.damage(info);
    SaveInfo expected = GoodPlayer();
    c.mend(expected);
    LogCapture log;
    EXPECT_GE(SaveValidator::Validate(info, Tables(), "Save.txt"), 1);
    EXPECT_EQ(info, expected);
    EXPECT_TRUE(log.Contains(std::string("Save.txt: ") + c.logged)) << log.Text();
    EXPECT_EQ(SaveValidator::Validate(info, Tables(), "Save.txt"), 0);
  }
}

// Without tables (content that failed to load, a tool without a scene) nothing is judged.
TEST(SaveValidator, LeavesWhatItHasNoTableForAlone) {
  SaveInfo info = GoodPlayer();
  info.PlayerUpgradingStage = 999;
  info.SavedStates = {{"S1", 1000}, {"Gone", -1}};
  info.SelectedWeaponId = "Laser";
  const SaveInfo before = info;
  EXPECT_EQ(SaveValidator::Validate(info, SaveValidator::Content{}, "Save.txt"), 0);
  EXPECT_EQ(info, before);
}
