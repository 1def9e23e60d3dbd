// The stats helper on the live records: the data facade's save record, read at each call,
// and the facade asking the helper whether the player's level unlocks a weapon.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/GameModel.h"
#include "data/ICampaignProgress.h"
#include "data/IWeaponUnlockRule.h"
#include "data/PlayerOptions.h"
#include "data/StatesOptions.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "progression/StatsHelper.h"
#include "shared/Signals.h"
#include "support/DataStandIns.h"

namespace {

namespace fs = std::filesystem;
using progression::StatsHelper;
using shared::PlayerStatsType;

// Two levels, because the facade test raises a weapon to level 1, which must exist in the table.
// The last level has nothing to buy after it, hence the price of 0.
std::shared_ptr<data::WeaponInfo> Weapon(const std::string& id, int unlockLevel) {
  auto w = std::make_shared<data::WeaponInfo>();
  w->Id = id;
  w->UnlockLevel = unlockLevel;
  w->Levels = {{50, {{shared::WeaponStatType::Damage, 10}}}, {0, {{shared::WeaponStatType::Damage, 15}}}};
  return w;
}

// Saving reads where the campaign stands; no state has been reached here.
struct NoCampaign : data::ICampaignProgress {
  int CurrentEnemyStateNum() const override { return 0; }
  std::string CurrentEnemyStateId() const override { return ""; }
  int CurrentEnemyStateOrder() const override { return 0; }
};

// Joins the helper to a real data facade and save record, without commands or views. The two
// depend on each other: the helper reads the facade's record, and the facade asks the helper about
// unlocking.
class StatsHelperServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("stats_helper_test_" + std::to_string(::getpid()));
    auto& options = world.CreateGameObject("Options");
    player = options.AddComponent<data::PlayerOptions>();
    // Each entry holds the stats, the price of the next stage and the XP span of that level alone.
    // The spans add up to thresholds of 100, 250 and 450.
    player->PlayerLevelInfos = {
        {{{PlayerStatsType::HP, 100}, {PlayerStatsType::Speed, 5}}, 10, 100},
        {{{PlayerStatsType::HP, 130}, {PlayerStatsType::Speed, 6}}, 20, 150},
        {{{PlayerStatsType::HP, 170}, {PlayerStatsType::Speed, 7}}, 30, 200},
    };
    // Three values but only two prices: the price list sets the limit, so the value 900 is out of
    // reach.
    player->CampStatsUpgradingStages = {{shared::CampStatsType::HitPoints, {500, 700, 900}, {100, 200}}};
    player->Weapons = {Weapon("rifle", 1), Weapon("shotgun", 3)};

    storage = std::make_unique<platform::storage::Storage>(folder);
    prefs = std::make_unique<platform::storage::PreferenceStore>(*storage);
    version.BundleId = "1.0";
    in.BindValue(player);
    in.BindValue(options.AddComponent<data::CommonOptions>());
    in.BindValue(options.AddComponent<data::StatesOptions>());
    in.BindValue(storage.get());
    in.BindValue(prefs.get());
    in.BindValue(&version);
    in.BindValue<data::ICampaignProgress>(&campaign);
    in.Bind<data::IGameModel, data::GameModel>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.Bind<progression::StatsHelper>();
    in.Bind<data::DataManager>();
    // Lets the facade reach the helper as its unlock rule; UpgradeOrUnlockWeapon depends on the
    // answer.
    in.BindAlias<data::IWeaponUnlockRule, progression::StatsHelper>();
    in.Bind<data::ICurrencyBalances, test_support::ZeroBalances>();
    platform::core::Log::SetQuiet(true);
    errorsBefore = platform::core::Log::ErrorCount();
    stats = in.Get<StatsHelper>();
    dataManager = in.Get<data::DataManager>();
    // Comes before the first query, since the answers are read from the record that the facade
    // holds.
    dataManager->Init();
  }
  void TearDown() override {
    EXPECT_EQ(platform::core::Log::ErrorCount(), errorsBefore);
    platform::core::Log::SetQuiet(false);
    fs::remove_all(folder);
  }

  // The world owns the options components that the plain pointers refer to, and the injector comes
  // after the objects bound into it by address, so it is destroyed before them.
  fs::path folder;
  platform::core::World world;
  data::PlayerOptions* player = nullptr;
  std::unique_ptr<platform::storage::Storage> storage;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  data::AppVersion version;
  NoCampaign campaign;
  platform::ioc::Injector in;
  StatsHelper* stats = nullptr;
  data::DataManager* dataManager = nullptr;
  int errorsBefore = 0;
};

TEST_F(StatsHelperServiceTest, AnswersFollowTheSaveRecordAtEachCall) {
  // A reference to the live record: the edits below must show in the next answers without any
  // refresh call, so the helper may not cache them.
  data::SaveInfo& save = *dataManager->SaveInfo();
  // A fresh record: stage 0, the first weapon owned, the camp at its first stage.
  EXPECT_FLOAT_EQ(stats->GetCurrentPlayerStatValue(PlayerStatsType::HP), 100);
  EXPECT_FLOAT_EQ(stats->GetCurrentPlayerUpgradedValue(PlayerStatsType::HP), 130);
  EXPECT_EQ(stats->GetCurrentPlayerLevelUpgradeCost(), 10);
  EXPECT_FLOAT_EQ(stats->GetCurrentCampStatValue(shared::CampStatsType::HitPoints), 500);
  EXPECT_EQ(stats->GetCurrentCampStatUpgradeCost(shared::CampStatsType::HitPoints), 100);
  EXPECT_TRUE(stats->IsWeaponUnlocked("rifle"));
  EXPECT_TRUE(stats->WasSelected("rifle"));
  EXPECT_FALSE(stats->IsWeaponUnlocked("shotgun"));

  save.PlayerXp = 120;
  // The upgrading stage is bought and moves separately from the XP level; here the stage is 2
  // while 120 XP gives level 1.
  save.PlayerUpgradingStage = 2;
  (*save.CampStatsInfos)[0].StageNum = 2;
  EXPECT_EQ(stats->GetCurrentPlayerXpLevel(), 1);
  EXPECT_FLOAT_EQ(stats->GetPreviousLevelXpValue(), 100);
  EXPECT_FLOAT_EQ(stats->GetNextPlayerLevelXpValue(), 250);
  // Follows the stage and not the XP: stage 2 asks for 100 + 150 + 200 = 450, while the next XP
  // level needs 250.
  EXPECT_FLOAT_EQ(stats->GetNextPlayerUpgradingStageXpValue(), 450);
  EXPECT_FLOAT_EQ(stats->GetCurrentPlayerStatValue(PlayerStatsType::Speed), 7);
  EXPECT_TRUE(stats->IsPlayerLevelMax());
  // The last stage has no successor, so the upgraded value is 0 and not the current 7.
  EXPECT_FLOAT_EQ(stats->GetCurrentPlayerUpgradedValue(PlayerStatsType::Speed), 0);
  EXPECT_TRUE(stats->IsCampStatUpgradedToMax(shared::CampStatsType::HitPoints));
  // Stage 2 lies past the two prices, so the value stays at index 1, which is 700.
  EXPECT_FLOAT_EQ(stats->GetCurrentCampStatValue(shared::CampStatsType::HitPoints), 700);
}

TEST_F(StatsHelperServiceTest, TheFacadeStartsALevelUnlockedWeaponAtLevelOne) {
  data::SaveInfo& save = *dataManager->SaveInfo();
  dataManager->UpgradeOrUnlockWeapon("shotgun");  // still locked by level: bought at 0
  EXPECT_EQ(stats->GetSavedWeaponLevel("shotgun"), 0);

  // Removes the "shotgun" record that the purchase appended. If it stayed, it would open the
  // weapon by itself, and the next call would upgrade a record instead of starting one.
  save.SavedWeaponInfos->pop_back();
  save.PlayerXp = 251;  // level 2, the third shown: unlock level 3 reached
  ASSERT_TRUE(stats->IsWeaponUnlocked("shotgun"));
  dataManager->UpgradeOrUnlockWeapon("shotgun");
  // A weapon opened by level counts as held at level 0 already, so the first purchase is its
  // upgrade to 1. The locked one above started at 0.
  EXPECT_EQ(stats->GetSavedWeaponLevel("shotgun"), 1);
  // Buying a weapon does not select it.
  EXPECT_FALSE(stats->WasSelected("shotgun"));
}

}  // namespace
