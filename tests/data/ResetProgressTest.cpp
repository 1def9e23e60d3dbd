/*
 * Fills a save record with advanced progress, resets it, and checks which fields go back and which
 * stay. The first test calls the manager directly and compares the whole record in memory and on
 * disk. The second goes through the signal and the pooled command, which also reset the coins and
 * the current level before the displays are told.
 */
#include <gtest/gtest.h>

#include "DataManagerTestFixture.h"
#include "data/PlayerData.h"
#include "data/ResetPlayerProgressCommand.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Connections.h"

using data::CurrentCampStatsInfo;
using data::SavedWeaponInfo;
using shared::CampStatsType;

namespace {
class ResetProgressTest : public datatest::DataManagerFixture {
 protected:
  // A player well into the game.
  void Progress() {
    // A reference to the live record, so the assignments below change it in place and SaveToFile
    // then writes them.
    data::SaveInfo& info = Info();
    info.PlayerUpgradingStage = 3;
    info.PlayerXp = 420;
    info.CampStatsInfos = std::vector<CurrentCampStatsInfo>{{CampStatsType::HitPoints, 1, 0}};
    info.SelectedWeaponId = "Shotgun";
    info.SavedWeaponInfos = std::vector<SavedWeaponInfo>{{"Assault", 2, true}, {"Shotgun", 1, true}};
    info.SavedCampUpgradePrice = 40;
    info.SoftCount = 999;
    info.HardCount = 12;
    info.SavedStates = {{"State_0", 3}};
    info.SavedTowerInfos = {{"s0_1", 2, 10}};
    info.Music = false;
    info.DoneTutorials = {shared::TutorialType::Basic};
    info.UnlockedSkins = {"Desert"};
    info.SelectedSkinId = "Desert";
    info.LockedOffers = {{"NoAds", false, data::DateTime::MinValue(), data::DateTime::MinValue()}};
    manager->SaveToFile();
    // The level is kept in the preference store, outside the record, so it is set separately.
    data::PlayerData(*prefs).SetCurrentLevel(5);
  }
};
}  // namespace

TEST_F(ResetProgressTest, ResetProgressPutsThePlayerBackAndKeepsTheCampaign) {
  Progress();
  // A copy taken before the reset: a field not assigned below must come through unchanged, such as
  // HardCount at 12 or the saved states.
  data::SaveInfo expected = Info();
  manager->ResetProgress();

  expected.PlayerUpgradingStage = 0;
  expected.PlayerXp = 0;
  // The camp entry stays and only its stage drops from 1 to 0, while the weapon list shrinks to
  // Assault at level 0.
  expected.CampStatsInfos = std::vector<CurrentCampStatsInfo>{{CampStatsType::HitPoints, 0, 0}};
  expected.SelectedWeaponId = "Assault";
  expected.SavedWeaponInfos = std::vector<SavedWeaponInfo>{{"Assault", 0, true}};
  expected.SavedCampUpgradePrice = -1;
  expected.SoftCount = DefaultGold;
  expected.ProgressResetted = true;
  EXPECT_EQ(Info(), expected);
  EXPECT_EQ(FileRecord(), expected);
  EXPECT_EQ(offerLocks.updates, 2) << "locks refreshed at load and after the reset";
}

TEST_F(ResetProgressTest, TheCommandResetsRecordCoinsAndLevelThenAnnouncesInOrder) {
  platform::ioc::CommandBinder commands(*injector);
  commands.Bind<shared::ResetPlayerProgressSignal, data::ResetPlayerProgressCommand>(
      platform::ioc::CommandKind::Pooled);
  std::vector<std::string> heard;
  platform::ioc::Connections connections;
  connections.Listen(injector->Get<shared::CampStatsUpdatedSignal>(), [&] { heard.push_back("camp"); });
  connections.Listen(injector->Get<shared::PlayerStatsUpdatedSignal>(), [&] { heard.push_back("player"); });
  connections.Listen(injector->Get<shared::PlayerXpUpdatedSignal>(), [&] {
    heard.push_back("xp");
    // The displays read a record that is already reset and written.
    EXPECT_EQ(FileRecord().PlayerXp, 0.0f);
    EXPECT_EQ(data::PlayerData(*prefs).CurrentLevel(), 0);
  });
  bool recordResetBeforeCoins = false;
  // Samples the flag at the moment the coins are reset; false would mean that the coins went
  // before the record.
  currencies.onReset = [&] { recordResetBeforeCoins = Info().ProgressResetted; };

  Progress();
  currencies.soft = 999;
  injector->Get<shared::ResetPlayerProgressSignal>()->Dispatch();
  EXPECT_EQ(heard, (std::vector<std::string>{"camp", "player", "xp"}));
  EXPECT_TRUE(recordResetBeforeCoins);
  EXPECT_EQ(currencies.soft, DefaultGold);
  EXPECT_EQ(Info().HardCount, 12);
  EXPECT_EQ(Info().SavedStates.size(), 1u);
  // A new store on the same storage shows that the level was written and not just changed in the
  // memory of prefs.
  platform::storage::PreferenceStore reread(*storage);
  EXPECT_EQ(data::PlayerData(reread).CurrentLevel(), 0);

  // Pooled: a second campaign reset runs the same way.
  Progress();
  heard.clear();
  injector->Get<shared::ResetPlayerProgressSignal>()->Dispatch();
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(currencies.resets, 2);
  EXPECT_EQ(Info().PlayerUpgradingStage, 0);
}
