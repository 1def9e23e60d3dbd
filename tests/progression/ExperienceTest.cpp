// Experience from kills: the total in the save record, one celebration per rise of the level
// however many levels a kill passes, the weapon of the level reached offered, and the HUD's
// level bar and counter following the total (also while the shop hides the bar).
#include <gtest/gtest.h>

#include <unistd.h>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>

#include "analytics/EventsManager.h"
#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/GameModel.h"
#include "data/ICampaignProgress.h"
#include "data/IWeaponUnlockRule.h"
#include "data/PlayerOptions.h"
#include "data/StatesOptions.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/AddPlayerXpCommand.h"
#include "progression/PlayerXpBarMediator.h"
#include "progression/StatsHelper.h"
#include "progression/XpTextMediator.h"
#include "shared/IFx.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "support/AnalyticsStandIns.h"
#include "support/DataStandIns.h"
#include "support/RecordingViewsManager.h"

namespace {

namespace fs = std::filesystem;
using progression::AddPlayerXpCommand;

// The level-up effect as the command sees it: counts its plays.
class CountingFx : public platform::core::Component, public shared::IFx {
 public:
  // Raised by both ways of starting the effect, so a test's count does not depend on which of the
  // two the command calls.
  int played = 0;
  platform::core::GameObject& FxObject() override { return gameObject(); }
  void Play() override { ++played; }
  void Stop() override {}
  void Reset() override {}
  // Counts the play but destroys nothing, so the component stays under the soldier, where
  // LevelUpEffects can still find it.
  void PlayAndDestroyOnFinish(platform::routines::RoutineRunner&) override { ++played; }
  void ReleaseToPoolOnFinish(player::FxObjectPool&, platform::routines::RoutineRunner&) override {}
};

// Answers with a fixed position of zero, so that ICampaignProgress can be injected without a
// running campaign.
struct NoCampaign : data::ICampaignProgress {
  int CurrentEnemyStateNum() const override { return 0; }
  std::string CurrentEnemyStateId() const override { return ""; }
  int CurrentEnemyStateOrder() const override { return 0; }
};

// Builds a weapon with a single level. The unlock level is in displayed levels, which start at 1:
// a weapon of unlock level 2 opens once one threshold is passed.
std::shared_ptr<data::WeaponInfo> Weapon(const std::string& id, int unlockLevel) {
  auto w = std::make_shared<data::WeaponInfo>();
  w->Id = id;
  w->Name = id;
  w->UnlockLevel = unlockLevel;
  w->Levels = {{50, {{shared::WeaponStatType::Damage, 10}}}};
  return w;
}

class ExperienceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders. Tests
    // within one process share the name, so TearDown has to remove the folder or the next test
    // would start with the old save data.
    folder = fs::temp_directory_path() / ("experience_test_" + std::to_string(::getpid()));
    fs::create_directories(folder / "content" / "Prefabs" / "Fx");
    // The temporary stream closes at the end of this statement, so the prefab is complete on disk
    // before anything loads it. Its component type names the counting effect registered below.
    std::ofstream(folder / "content" / "Prefabs" / "Fx" / "PlayerLevelUpFx.json")
        << R"({"name": "LevelUp", "components": [{"type": "CountingFx"}]})";
    registry.Register<CountingFx>();
    loader = std::make_unique<platform::content::ContentLoader>(world, registry, folder / "content");

    auto& options = world.CreateGameObject("Options");
    playerOptions = options.AddComponent<data::PlayerOptions>();
    // Thresholds 100, 250 and 450 in all.
    playerOptions->PlayerLevelInfos = {{{}, 10, 100}, {{}, 20, 150}, {{}, 30, 200}};
    // Order matters here: "pistol" stands before "smg" at the same unlock level, and the tests
    // expect the first one without a record to be offered. "cannon" needs displayed level 4, which
    // is reached only by passing all three thresholds.
    playerOptions->Weapons = {Weapon("rifle", 1), Weapon("pistol", 2), Weapon("smg", 2), Weapon("shotgun", 3),
                              Weapon("cannon", 4)};
    auto* common = options.AddComponent<data::CommonOptions>();
    soldier = &world.CreateGameObject("Player");
    // The command's effect is expected under this object; LevelUpEffects searches its children.
    common->SetPlayerObject(soldier);
    storage = std::make_unique<platform::storage::Storage>(folder / "data");
    prefs = std::make_unique<platform::storage::PreferenceStore>(*storage);
    version.BundleId = "1.0";
    routines.Install(world);

    in.BindValue(playerOptions);
    in.BindValue(common);
    in.BindValue(options.AddComponent<data::StatesOptions>());
    in.BindValue(storage.get());
    in.BindValue(prefs.get());
    in.BindValue(&version);
    in.BindValue(&world);
    in.BindValue(loader.get());
    in.BindValue(&routines);
    in.BindValue<data::ICampaignProgress>(&campaign);
    in.BindValue<shared::IViewsManager>(&popups);
    in.Bind<data::IGameModel, data::GameModel>();
    in.Bind<progression::StatsHelper>();
    in.Bind<data::DataManager>();
    in.Bind<shared::PrefabsManager>();
    // The stats helper also answers for these two interfaces, so the facade's unlock question and
    // the helper's own queries follow the same rules.
    in.BindAlias<data::IWeaponUnlockRule, progression::StatsHelper>();
    in.BindAlias<data::IPlayerXpLevel, progression::StatsHelper>();
    in.Bind<data::ICurrencyBalances, test_support::ZeroBalances>();
    test_support::BindAnalytics(in);
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.BindSignal<shared::PlayerXpUpdatedSignal>();
    in.BindSignal<shared::ShowShopPopupSignal>();
    in.BindSignal<shared::HideShopPopupSignal>();
    in.BindSignal<shared::EnemyDeadSignal>();
    // From here on, dispatching AddPlayerXpSignal runs the command under test; Kill relies on this
    // binding.
    commands.Bind<shared::AddPlayerXpSignal, AddPlayerXpCommand>(platform::ioc::CommandKind::Pooled);
    mediation.Bind<progression::PlayerXpBarView, progression::PlayerXpBarMediator>();
    mediation.Bind<progression::XpTextView, progression::XpTextMediator>();
    // In place before any test builds a view, so that the bar and the counter can be joined to the
    // mediators bound above.
    world.SetFacility<platform::ioc::ViewRegistry>(&views);
    views.Attach(mediation);

    platform::core::Log::SetQuiet(true);
    // The baseline is taken once the wiring is done, so TearDown compares errors logged from Init
    // onwards and ignores any that earlier tests left in the global count.
    errorsBefore = platform::core::Log::ErrorCount();
    dataManager = in.Get<data::DataManager>();
    dataManager->Init();
    // Counts the update signal itself, separately from what any display does with it.
    in.Get<shared::PlayerXpUpdatedSignal>()->AddListener([this] { ++xpUpdates; });
  }
  void TearDown() override {
    EXPECT_EQ(platform::core::Log::ErrorCount(), errorsBefore);
    platform::core::Log::SetQuiet(false);
    // The registry is a fixture member declared after the world, so it is destroyed first.
    // Detaching it and clearing the facility here keeps the world from holding a pointer to a dead
    // object while it is torn down.
    views.Detach(mediation);
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    routines.Uninstall();
    fs::remove_all(folder);
  }

  // Goes through the signal rather than calling the command, so the binding is tested as well. The
  // tests read the results on the next line, which needs the command to run within the dispatch.
  void Kill(float xp) { in.Get<shared::AddPlayerXpSignal>()->Dispatch(xp); }
  // Adds up the plays over the soldier's direct children, skipping those without a counting
  // effect. The sum covers the whole test so far, so a test with several kills must compare it
  // before and after.
  int LevelUpEffects() const {
    int plays = 0;
    for (int i = 0; i < soldier->transform().childCount(); ++i)
      if (auto* fx = soldier->transform().GetChild(i).gameObject().GetComponent<CountingFx>()) plays += fx->played;
    return plays;
  }
  int LevelUpEvents() {
    return test_support::RecordedAnalytics(in)->CountDesign(analytics::EventsManager::PlayerLevelupName);
  }
  // The cast gives null unless the popup's parameter holds exactly a pointer to const WeaponInfo;
  // even a pointer to non-const counts as a mismatch and gives "(none)". An index past the
  // recorded popups throws.
  std::string OfferedWeapon(size_t i) const {
    const auto* info = std::any_cast<const data::WeaponInfo*>(&popups.shown.at(i).parameters);
    return info && *info ? (*info)->Id : "(none)";
  }
  // The HUD's bar, as the scene has it.
  progression::PlayerXpBarView& MakeBar() {
    // The last argument leaves the object under construction until FinishConstruction below. The
    // view's fields must be filled in between, since its mediator writes to them as soon as the
    // bar comes up.
    auto& object = world.CreateGameObject("XpBar", nullptr, nullptr, true);
    auto* bar = object.AddComponent<progression::PlayerXpBarView>();
    bar->barBody = &world.CreateGameObject("Body", &object.transform());
    bar->progressBar =
        world.CreateGameObject("Slider", &bar->barBody->transform()).AddComponent<platform::ui::Slider>();
    bar->levelNumberText =
        world.CreateGameObject("Level", &bar->barBody->transform()).AddComponent<platform::ui::Text>();
    bar->levelProgressText =
        world.CreateGameObject("Progress", &bar->barBody->transform()).AddComponent<platform::ui::Text>();
    world.FinishConstruction(object);
    return *bar;
  }

  fs::path folder;
  // Members are destroyed in reverse order, so whatever is built on the world, the registry or the
  // storage has to be declared after it.
  platform::core::World world;
  platform::content::ComponentRegistry registry;
  std::unique_ptr<platform::content::ContentLoader> loader;
  platform::routines::RoutineRunner routines;
  data::PlayerOptions* playerOptions = nullptr;
  platform::core::GameObject* soldier = nullptr;
  std::unique_ptr<platform::storage::Storage> storage;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  data::AppVersion version;
  NoCampaign campaign;
  test_support::RecordingViewsManager popups;
  platform::ioc::Injector in;
  // The two binders take the injector by reference and therefore follow it. The objects bound by
  // address stand before it, so they outlive it.
  platform::ioc::CommandBinder commands{in};
  platform::ioc::MediationBinder mediation{in};
  platform::ioc::ViewRegistry views;
  data::DataManager* dataManager = nullptr;
  int xpUpdates = 0;
  int errorsBefore = 0;
};

TEST_F(ExperienceTest, KillsAcrossTheThresholds) {
  struct Case {
    float before, kill;
    int levelUps;         // celebrations: effect and analytics event
    const char* offered;  // weapon offered, or null
  } cases[] = {
      {0, 30, 0, nullptr},      // inside the first level
      {70, 30, 0, nullptr},     // exactly on the threshold has not passed it
      {90, 30, 1, "pistol"},    // level 2 reached: the first weapon of unlock level 2, not "smg"
      {90, 170, 1, "shotgun"},  // two levels at once: one celebration, only level 3's weapon
      {240, 500, 1, "cannon"},  // past the last threshold: the level after the table's end
      {460, 100, 0, nullptr},   // beyond the table: no level left to reach
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " + " << c.kill);
    data::SaveInfo& save = *dataManager->SaveInfo();
    // Written straight into the record, so the starting total triggers no command and no
    // celebration of its own.
    save.PlayerXp = c.before;
    const int effects = LevelUpEffects(), events = LevelUpEvents(), updates = xpUpdates;
    // Serves twice: as the count before the kill and as the index of the popup that the kill may
    // add.
    const size_t shown = popups.shown.size();
    Kill(c.kill);
    EXPECT_FLOAT_EQ(save.PlayerXp, c.before + c.kill);
    EXPECT_EQ(LevelUpEffects() - effects, c.levelUps);
    EXPECT_EQ(LevelUpEvents() - events, c.levelUps);
    EXPECT_EQ(xpUpdates - updates, 1) << "the displays hear of every kill";
    // The cases share one fixture, so differences are compared. For 90 + 170 the total of 260
    // passes 100 and 250, displayed level 3, and still adds one popup. The assertion stops the
    // test before back() could be called on an empty list.
    ASSERT_EQ(popups.shown.size() - shown, c.offered ? 1u : 0u);
    if (c.offered) {
      EXPECT_EQ(popups.shown.back().type, shared::SceneViewType::NewWeaponPopup);
      EXPECT_EQ(OfferedWeapon(shown), c.offered);
    }
  }
}

TEST_F(ExperienceTest, AWeaponAlreadyOwnedIsNotOfferedAgain) {
  // A record at weapon level 0 that is not selected is enough to count as owned.
  dataManager->SaveInfo()->SavedWeaponInfos->push_back({"pistol", 0, false});
  dataManager->SaveInfo()->PlayerXp = 90;
  Kill(30);
  ASSERT_EQ(popups.shown.size(), 1u);
  EXPECT_EQ(OfferedWeapon(0), "smg") << "the next weapon of the same level without a record";
}

TEST_F(ExperienceTest, TheBarFollowsTheTotalAndKeepsItsValuesPastTheLastThreshold) {
  dataManager->SaveInfo()->PlayerXp = 90;
  progression::PlayerXpBarView& bar = MakeBar();
  EXPECT_EQ(bar.levelNumberText->text, "1");
  EXPECT_EQ(bar.levelProgressText->text, "90/100");
  Kill(30);
  EXPECT_EQ(bar.levelNumberText->text, "2");
  // The total is now 120. The level runs from 100 to 250, so the bar shows 120 - 100 = 20 out of
  // 250 - 100 = 150.
  EXPECT_EQ(bar.levelProgressText->text, "20/150");
  EXPECT_NEAR(bar.progressBar->value(), 20.f / 150, 1e-4);
  Kill(340);  // 460: past the last threshold, where the level spans nothing
  // Both neighbouring thresholds are 450 here, so there is no span to divide by. The texts of the
  // previous kill stay, and the number does not move on to 4.
  EXPECT_EQ(bar.levelNumberText->text, "2");
  EXPECT_EQ(bar.levelProgressText->text, "20/150");
}

TEST_F(ExperienceTest, TheBarHiddenByTheShopShowsTheCurrentValuesWhenItCloses) {
  progression::PlayerXpBarView& bar = MakeBar();
  in.Get<shared::ShowShopPopupSignal>()->Dispatch();
  EXPECT_FALSE(bar.barBody->activeSelf());
  // Arrives while the body is inactive; the values must still be current when it is shown again,
  // without another kill to refresh them.
  Kill(120);
  in.Get<shared::HideShopPopupSignal>()->Dispatch();
  EXPECT_TRUE(bar.barBody->activeSelf());
  EXPECT_EQ(bar.levelNumberText->text, "2");
  EXPECT_EQ(bar.levelProgressText->text, "20/150");
}

TEST_F(ExperienceTest, TheCounterShowsTheTotalBeforeTheKillThatIsDying) {
  auto& object = world.CreateGameObject("XpText", nullptr, nullptr, true);
  auto* counter = object.AddComponent<progression::XpTextView>();
  counter->xpText = object.AddComponent<platform::ui::Text>();
  counter->textFormat = "{0} XP";
  // The fraction is cut off, not rounded: 12.9 shows as 12.
  dataManager->SaveInfo()->PlayerXp = 12.9f;
  world.FinishConstruction(object);
  EXPECT_EQ(counter->xpText->text, "12 XP");
  // A dying enemy announces its death, then pays.
  in.Get<shared::EnemyDeadSignal>()->Dispatch(nullptr);
  Kill(30);
  // The record already holds 42.9, but the counter refreshes on a death and not on the payment, so
  // it stays one kill behind until the next enemy dies.
  EXPECT_EQ(counter->xpText->text, "12 XP");
  in.Get<shared::EnemyDeadSignal>()->Dispatch(nullptr);
  EXPECT_EQ(counter->xpText->text, "42 XP");
}

}  // namespace
