#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "DataManagerTestFixture.h"
#include "data/PlayerData.h"
#include "data/SaveSystem.h"
#include "platform/core/Log.h"
#include "platform/ioc/Connections.h"

using data::CurrentCampStatsInfo;
using data::SavedStateInfo;
using data::SavedTowerInfo;
using data::SavedWeaponInfo;
using datatest::DataManagerFixture;
using platform::core::LogCapture;
using shared::CampStatsType;
using shared::TutorialType;

namespace {
using DataManagerTest = DataManagerFixture;
namespace fs = std::filesystem;
}  // namespace

TEST_F(DataManagerTest, FirstStartWritesAFreshRecordAndCompletesItInMemory) {
  const data::SaveInfo file = FileRecord();
  EXPECT_EQ(file, data::SaveInfo("1.0")) << "the first write has the constructor defaults: " << FileText();
  EXPECT_FALSE(file.CampStatsInfos.has_value());
  EXPECT_FALSE(file.SelectedWeaponId.has_value());

  const data::SaveInfo& info = Info();
  EXPECT_EQ(info.CampStatsInfos, (std::vector<CurrentCampStatsInfo>{{CampStatsType::HitPoints, 0, 0}}));
  EXPECT_EQ(info.SelectedWeaponId, "Assault");
  EXPECT_EQ(info.SavedWeaponInfos, (std::vector<SavedWeaponInfo>{{"Assault", 0, true}}));
  // The starting coins come from the tutorial's pile, not from the save.
  EXPECT_EQ(info.SoftCount, 0);
  EXPECT_EQ(info.SavedCampUpgradePrice, -1);
  EXPECT_TRUE(info.Vibrations && info.Sounds && info.Music);
  EXPECT_EQ(offerLocks.updates, 1);

  // The completions reach the file with the next save.
  manager->SaveAll();
  EXPECT_EQ(FileRecord().SavedWeaponInfos, info.SavedWeaponInfos);
}

TEST_F(DataManagerTest, ARestartKeepsTheSaveOfTheSameVersionOnly) {
  currencies.soft = 500;
  currencies.hard = 7;
  manager->SaveAll();
  Restart("1.0");
  EXPECT_EQ(Info().SoftCount, 500);
  EXPECT_EQ(Info().HardCount, 7);
  Restart("1.1");
  EXPECT_EQ(Info().SoftCount, 0);
  EXPECT_EQ(FileRecord().BundleId, "1.1");
}

TEST_F(DataManagerTest, SaveStatesKeepsDoneWavesUpToTheCurrentState) {
  struct Case {
    const char* what;
    int current;
    std::vector<int> doneWaves;  // per state
    bool enemiesAttacking;
    bool playerDead;
    std::vector<SavedStateInfo> expected;
  };
  const std::vector<Case> cases = {
      {"states past the current one are skipped", 1, {3, 1, 1}, false, false, {{"State_0", 3}, {"State_1", 1}}},
      {"a state with no done wave is absent", 1, {3, 0, 0}, false, false, {{"State_0", 3}}},
      {"the current state fully done", 1, {3, 2, 0}, false, false, {{"State_0", 3}, {"State_1", 2}}},
      {"its last wave still fought", 1, {3, 2, 0}, true, false, {{"State_0", 3}, {"State_1", 1}}},
      {"the player dead after its last wave", 1, {3, 2, 0}, false, true, {{"State_0", 3}, {"State_1", 1}}},
      {"only the current state loses a wave", 1, {3, 2, 0}, true, true, {{"State_0", 3}, {"State_1", 1}}},
      {"the first state's single done wave still fought", 0, {1, 0, 0}, true, false, {{"State_0", 1}}},
      {"a one-wave loss leaves nothing", 0, {3, 0, 0}, false, false, {{"State_0", 3}}},
  };
  for (const Case& c : cases) {
    campaign.current = c.current;
    for (size_t i = 0; i < states.size(); ++i) states[i]->DoneWaves(c.doneWaves[i]);
    Model().AttackingEnemies().clear();
    // Which enemy attacks does not matter to the save, only that one does.
    if (c.enemiesAttacking) Model().AttackingEnemies().push_back(nullptr);
    player->dead = c.playerDead;
    const std::string before = FileText();
    manager->SaveStates(false);
    EXPECT_EQ(Info().SavedStates, c.expected) << c.what;
    EXPECT_EQ(FileText(), before) << c.what << ": nothing written";
    manager->SaveStates(true);
    EXPECT_EQ(FileRecord().SavedStates, c.expected) << c.what;
  }
}

TEST_F(DataManagerTest, SaveAllStoresBuiltTowersOfReachedStatesAndHome) {
  campaign.current = 1;
  states[0]->DoneWaves(3);
  states[1]->DoneWaves(0);
  states[2]->DoneWaves(2);  // not reached yet: no entry, so no towers either
  towerPoints["s0_1"]->stage = 2;
  towerPoints["s0_1"]->price = 30;
  towerPoints["s0_2"]->stage = 0;  // no tower
  towerPoints["s1_1"]->stage = 1;  // the current state, no wave done yet: its paid tower is kept
  towerPoints["s2_1"]->stage = 3;
  towerPoints["home_2"]->stage = 1;
  towerPoints["home_2"]->price = 5;
  currencies.soft = 120;
  currencies.hard = 3;

  manager->SaveAll();
  const std::vector<SavedTowerInfo> expected = {{"s0_1", 2, 30}, {"s1_1", 1, 0}, {"home_2", 1, 5}};
  EXPECT_EQ(Info().SavedTowerInfos, expected);
  EXPECT_EQ(manager->GetPlayerTowersCount(), 3);
  const data::SaveInfo file = FileRecord();
  EXPECT_EQ(file.SavedTowerInfos, expected);
  EXPECT_EQ(file.SavedStates, (std::vector<SavedStateInfo>{{"State_0", 3}}));
  EXPECT_EQ(file.SoftCount, 120);
  EXPECT_EQ(file.HardCount, 3);

  // Towers on the objects revealed by a win count too, after the state's own points.
  states[1]->DoneWaves(1);
  towerPoints["s1_win"]->stage = 2;
  manager->SaveAll();
  EXPECT_EQ(Info().SavedTowerInfos,
            (std::vector<SavedTowerInfo>{{"s0_1", 2, 30}, {"s1_1", 1, 0}, {"s1_win", 2, 0}, {"home_2", 1, 5}}));
}

// Coins paid into a tower point leave the balance at once, and the balance is written with
// every coin picked up: the same write must carry the point's lowered price, or a game closed
// before the next full save would have spent the coins for nothing.
TEST_F(DataManagerTest, SavingTheCoinsSavesWhatTowerPointsHaveBeenPaid) {
  campaign.current = 0;
  states[0]->DoneWaves(1);
  towerPoints["s0_1"]->stage = 1;
  towerPoints["s0_1"]->price = 80;
  currencies.soft = 200;
  manager->SaveAll();

  // 30 coins paid into the next stage, then a coin picked up.
  towerPoints["s0_1"]->price = 50;
  currencies.soft = 171;
  manager->SaveCurrencies();
  const data::SaveInfo file = FileRecord();
  EXPECT_EQ(file.SoftCount, 171);
  EXPECT_EQ(file.SavedTowerInfos, (std::vector<SavedTowerInfo>{{"s0_1", 1, 50}}));
}

TEST_F(DataManagerTest, SettingAndFlagOperationsWriteTheirField) {
  struct Case {
    const char* what;
    std::function<void()> run;
    std::function<bool(const data::SaveInfo&)> check;
  };
  const data::SavedOfferData offer{"StarterPack", true, data::DateTime::MinValue(), data::DateTime::MinValue()};
  const std::vector<Case> cases = {
      {"vibrations", [&] { manager->SaveVibrations(false); }, [](auto& s) { return !s.Vibrations; }},
      {"avoid-collision popup", [&] { manager->SaveAvoidCollisionPopupShown(); },
       [](auto& s) { return s.AvoidCollisionPopupShown; }},
      {"base healed", [&] { manager->SaveBaseHealed(); }, [](auto& s) { return s.BaseHealed; }},
      {"drone purchased", [&] { manager->SaveDronePurchased(); }, [](auto& s) { return s.DronePurchased; }},
      {"showing offer", [&] { manager->SaveShowingOffer(offer); },
       [&](auto& s) { return s.ShowingOffers == std::vector<data::SavedOfferData>{offer}; }},
      {"currencies",
       [&] {
         currencies.soft = 77;
         manager->SaveCurrencies();
       },
       [](auto& s) { return s.SoftCount == 77; }},
      {"tutorial saved at once", [&] { manager->AddDoneTutorial(TutorialType::Upgrade, true); },
       [](auto& s) { return s.DoneTutorials == std::vector<TutorialType>{TutorialType::Upgrade}; }},
  };
  for (const Case& c : cases) {
    c.run();
    EXPECT_TRUE(c.check(Info())) << c.what;
    EXPECT_TRUE(c.check(FileRecord())) << c.what << ": " << FileText();
  }

  // Not saved at once: in memory only, and a duplicate is stored as given.
  manager->AddDoneTutorial(TutorialType::Upgrade, false);
  EXPECT_EQ(Info().DoneTutorials.size(), 2u);
  EXPECT_EQ(FileRecord().DoneTutorials.size(), 1u);
}

TEST_F(DataManagerTest, SoundsAndMusicNotifyOnlyWhenTheValueChanges) {
  // A marker changed behind the facade's back shows whether the file was written.
  Info().HardCount = 11;
  manager->SaveSounds(true);
  EXPECT_EQ(FileRecord().HardCount, 11) << "written even when unchanged";
  EXPECT_EQ(sounds.soundsChanges, 0);
  manager->SaveSounds(false);
  EXPECT_FALSE(FileRecord().Sounds);
  EXPECT_EQ(sounds.soundsChanges, 1);

  Info().HardCount = 12;
  manager->SaveMusic(true);
  EXPECT_EQ(FileRecord().HardCount, 12);
  EXPECT_EQ(sounds.musicChanges, 0);
  manager->SaveMusic(false);
  manager->SaveMusic(false);
  EXPECT_FALSE(FileRecord().Music);
  EXPECT_EQ(sounds.musicChanges, 1);
  EXPECT_EQ(sounds.soundsChanges, 1);
}

TEST_F(DataManagerTest, WeaponOperations) {
  std::vector<std::string> upgraded;
  platform::ioc::Connections connections;
  connections.Listen(injector->Get<shared::WeaponUpgradedSignal>(),
                     [&](const std::string& id) { upgraded.push_back(id); });
  weaponUnlocks.unlocked = {"Shotgun"};

  manager->UpgradeOrUnlockWeapon("Assault");  // owned: one level up
  manager->UpgradeOrUnlockWeapon("Shotgun");  // not owned, unlocked by the player's level
  manager->UpgradeOrUnlockWeapon("Minigun");  // not owned, still locked
  EXPECT_EQ(Info().SavedWeaponInfos,
            (std::vector<SavedWeaponInfo>{{"Assault", 1, true}, {"Shotgun", 1, false}, {"Minigun", 0, false}}));
  EXPECT_EQ(upgraded, (std::vector<std::string>{"Assault", "Shotgun", "Minigun"}));
  EXPECT_EQ(sounds.played, std::vector<shared::SoundType>(3, shared::SoundType::WeaponBuyUpgrade));
  EXPECT_EQ(FileRecord().SavedWeaponInfos, Info().SavedWeaponInfos);

  // UnlockWeapon saves even when the weapon is owned; AddSavedWeapon then does nothing at all.
  Info().PlayerXp = 21;
  manager->UnlockWeapon("Assault");
  EXPECT_EQ(FileRecord().PlayerXp, 21);
  Info().PlayerXp = 22;
  manager->AddSavedWeapon("Assault");
  EXPECT_EQ(FileRecord().PlayerXp, 21);
  manager->UnlockWeapon("Pistol");
  EXPECT_EQ(Info().SavedWeaponInfos->back(), (SavedWeaponInfo{"Pistol", 0, false}));

  manager->SelectWeapon("Tesla");
  EXPECT_EQ(Info().SelectedWeaponId, "Tesla");
  EXPECT_EQ(Info().SavedWeaponInfos->back(), (SavedWeaponInfo{"Tesla", 0, true}));
  manager->SelectWeapon("Minigun");
  const data::SaveInfo file = FileRecord();
  EXPECT_EQ(file.SelectedWeaponId, "Minigun");
  EXPECT_EQ(file.SavedWeaponInfos->at(2), (SavedWeaponInfo{"Minigun", 0, true}));
  EXPECT_EQ(file.SavedWeaponInfos->size(), 5u);
  EXPECT_EQ(upgraded.size(), 3u) << "only upgrades announce";
}

TEST_F(DataManagerTest, DeleteSavesThenARestartIsAFirstStart) {
  currencies.soft = 300;
  manager->AddDoneTutorial(TutorialType::Basic, false);
  manager->SaveAll();
  data::PlayerData(*prefs).SetCurrentLevel(4);

  manager->DeleteSaves();
  EXPECT_EQ(manager->SaveInfo(), nullptr);
  EXPECT_EQ(FileText(), "");
  EXPECT_EQ(data::PlayerData(*prefs).CurrentLevel(), 0);
  {
    // Until the restart only the operations that recreate the record do anything.
    LogCapture log;
    manager->SaveSounds(false);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(FileText(), "");
  }

  Restart();
  EXPECT_EQ(FileRecord(), data::SaveInfo("1.0"));
  EXPECT_EQ(Info().SoftCount, 0);
  EXPECT_TRUE(Info().DoneTutorials.empty());
  EXPECT_EQ(Info().SelectedWeaponId, "Assault");
  platform::storage::PreferenceStore reread(*storage);
  EXPECT_EQ(data::PlayerData(reread).CurrentLevel(), 0);
}

TEST_F(DataManagerTest, SaveAllAfterDeleteSavesStartsAFreshRecord) {
  manager->DeleteSaves();
  currencies.soft = 9;
  manager->SaveAll();
  ASSERT_NE(manager->SaveInfo(), nullptr);
  EXPECT_EQ(FileRecord().SoftCount, 9);
  EXPECT_EQ(FileRecord().BundleId, "1.0");
}

TEST_F(DataManagerTest, SetCurrentPlayerStateMarksEveryStateUpToItAsPlayed) {
  manager->SetCurrentPlayerState(1);
  const std::vector<SavedStateInfo> expected = {{"State_0", 3}, {"State_1", 2}};
  EXPECT_EQ(Info().SavedStates, expected);
  EXPECT_EQ(FileRecord().SavedStates, expected);
}

// The record is checked against this scene's states and the option tables at start: what is
// out of range is mended (the file kept aside first), and progress the file shows stays.
TEST_F(DataManagerTest, StartMendsTheSaveAgainstTheStatesAndTables) {
  const std::string damaged =
      R"({"BundleId":"1.0","CampStatsInfos":[{"Type":0,"StageNum":9,"SavedPrice":0}],)"
      R"("SavedStates":[{"Id":"State_1","DoneWavesCount":2147483647}],)"
      R"("SelectedWeaponId":"Gone","SavedWeaponInfos":[{"Id":"Shotgun","Level":0,"WasSelected":true}]})";
  ASSERT_TRUE(storage->WriteText("Saves/Save.txt", damaged));
  LogCapture log;
  Restart();
  EXPECT_EQ(Info().SavedStates, (std::vector<SavedStateInfo>{{"State_0", 3}, {"State_1", 2}}));
  EXPECT_EQ(Info().CampStatsInfos, (std::vector<CurrentCampStatsInfo>{{CampStatsType::HitPoints, 2, 0}}));
  EXPECT_EQ(Info().SelectedWeaponId, "Assault");
  EXPECT_EQ(Info().SavedWeaponInfos, (std::vector<SavedWeaponInfo>{{"Shotgun", 0, true}, {"Assault", 0, true}}));
  EXPECT_TRUE(log.Contains("SavedStates[0].DoneWavesCount: 2147483647 -> 2")) << log.Text();
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.repaired"), damaged);
  EXPECT_EQ(FileRecord().SavedStates, Info().SavedStates);
  EXPECT_FALSE(manager->SaveBlocked());
}

// A save that is there but cannot be read is never written over in that run; the facade
// says so, for the player to be told.
TEST_F(DataManagerTest, SaveThatCannotBeReadBlocksEveryWriteOfTheRun) {
  currencies.soft = 300;
  manager->SaveAll();
  const fs::path file = temp.Path() / "Saves/Save.txt";
  fs::rename(file, temp.Path() / "kept.txt");
  fs::create_directory(file);

  LogCapture log;
  Restart();
  EXPECT_TRUE(manager->SaveBlocked());
  EXPECT_TRUE(log.Contains("progress is not saved")) << log.Text();
  EXPECT_EQ(Info().SoftCount, 0);
  manager->SaveAll();
  manager->SaveSounds(false);
  manager->DeleteSaves();
  EXPECT_TRUE(fs::is_directory(file));

  fs::remove(file);
  fs::rename(temp.Path() / "kept.txt", file);
  Restart();
  EXPECT_FALSE(manager->SaveBlocked());
  EXPECT_EQ(Info().SoftCount, 300);
}
