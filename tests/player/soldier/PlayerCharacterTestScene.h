// A headless main scene for the soldier: the engine facilities the game installs (input,
// interface events, a flat main camera, routines, physics, views), a context holding the real
// touch service, data facade, stats rules, campaign service (without states) and template
// loader with the soldier's signals and its mediator binding, and the soldier built from its
// shipped template. The campaign's progress is `progress`; the popups a death opens are
// `popups`, which a test may hand on to real ones. FakeEnemy stands in for an enemy and
// records the orders it gets. One frame is one physics step of kStep seconds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FlatProjector.h"
#include "app/GameComponents.h"
#include "campaign/IEnemy.h"
#include "campaign/StatesManager.h"
#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/GameModel.h"
#include "data/PlayerOptions.h"
#include "data/RemoteConfigOptions.h"
#include "data/StatesOptions.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/EventSystem.h"
#include "player/ally/MaksMediator.h"
#include "player/ally/MaksView.h"
#include "player/soldier/PlayerCharacterMediator.h"
#include "player/soldier/PlayerCharacterView.h"
#include "player/soldier/ProcessPlayerAttackedCommand.h"
#include "player/soldier/SoldierSkinMediator.h"
#include "player/soldier/TouchManager.h"
#include "progression/StatsHelper.h"
#include "shared/CoroutineExecutor.h"
#include "shared/GlobalConfigHelper.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/SpawnDamageFxModel.h"
#include "support/AnalyticsStandIns.h"
#include "support/ContextOwner.h"
#include "support/DataStandIns.h"
#include "support/RecordingViewsManager.h"
#include "support/TestContext.h"

namespace player::testing {

// The constructor uses this as the fixed step and Frame() as the frame's length, so rates per
// second turn into amounts per step: an acceleration of 10 adds 0.2 a step and reaches speed 5
// after 25 steps.
constexpr float kStep = 0.02f;
// Drags are measured in these pixels. Half of each size gives the {360, 640} centre where the
// movement tests land the finger.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

// Designer values of the tests; the formulas are checked against these.
struct SoldierTuning {
  // These are the stats of the first player level; MakeOptions() adds a second level with 20 more
  // hp.
  float hp = 100, speed = 5, recovery = 2;
  float accelerationSpeed = 10;       // 0.5 s from 0 to full speed
  // At 0.06 rad a step, a quarter turn (about 1.571 rad) takes 27 steps, the last one partial.
  float directionChangingSpeed = 3;   // radians per second
  // At 0.04 rad a step, a quarter turn takes 40 steps, which is longer than one reload.
  float aimingSpeed = 2;              // radians per second
  float minMovingTouchShift = 0.05f;  // 36 px on a 720 px screen
  // The tests rely on attack radius < follow radius < distance: an enemy at 1.2 is told to attack,
  // one at 3 to follow, and one at 6 is in range but gets no order.
  float enemyAttackRadius = 1.5f, enemyFollowRadius = 5;
  float deathDelay = 1;
  // A rate of 4 means a reload of 0.25 s. Twelve steps make only 0.24 s, so shots come 13 steps
  // apart.
  float shootingRate = 4, distance = 7, damage = 10;
};

// An enemy whose state is set by the test and not by what happens to it. Orders and hits are only
// counted: it does not move when told to follow and does not die of damage, so distances and
// validity stay as the test left them.
class FakeEnemy : public platform::core::Component, public campaign::IEnemy {
 public:
  // The defaults describe a guard the soldier may target at once; a test flips one flag to make
  // the enemy invalid or to turn it into a marcher.
  bool dead = false, attacking = true, attackingCamp = false, invisible = false;
  // So low that an enemy without a set position ranks behind a marcher placed at, say, 0.3 on the
  // path.
  double splinePosition = -3.4028234663852886e38;
  int attackPlayerCalls = 0, followCalls = 0, hits = 0;
  float damageTaken = 0;

  bool IsDead() const override { return dead; }
  bool IsAttacking() const override { return attacking; }
  bool IsAttackingCamp() const override { return attackingCamp; }
  bool IsInited() const override { return true; }
  bool IsInvisible() const override { return invisible; }
  // This is the component's own transform, so moving the game object also moves the point the
  // soldier measures and aims at.
  platform::core::Transform& EnemyTransform() const override { return transform(); }
  double SplinePosition() const override { return splinePosition; }
  void SetAsAttacker() override { attacking = true; }
  void AttackPlayer() override { ++attackPlayerCalls; }
  void StartFollowPlayer(platform::core::Transform&) override { ++followCalls; }
  void StartAttackCamp(const glm::vec3&, float, float, bool) override {}
  void StartProtectFlag(const glm::vec3&) override {}
  // Damage adds up without limit and leaves `dead` alone: 11 shots of 10 give 110 and the enemy is
  // still a target. A test that needs a death sets the flag or dispatches EnemyDeadSignal.
  void ApplyDamage(float amount, platform::core::Transform*, shared::DamageSourceType) override {
    ++hits;
    damageTaken += amount;
  }
  void ApplyEffect(shared::DamageEffectType, float, float) override {}
  void ProcessPlayerBaseReached() override {}
  void InitFromFakeEnemy(campaign::FakeEnemy&) override {}
  void Reset() override {}
};

// A test constructs the scene, calls SpawnSoldier(), adds enemies, scripts `touches` and advances
// time with Frame() or Frames(). Enemies and touches can be changed between frames; their effect
// shows once a later frame has run.
struct PlayerCharacterTestScene {
  explicit PlayerCharacterTestScene(SoldierTuning t = {}) : tuning(t), registry(app::GameComponentRegistry()) {
    platform::core::Log::SetQuiet(true);
    // It has to equal the time passed to Frame(); otherwise a frame could run no physics step or
    // several, and the step counts in the tests would not hold.
    world.time().fixedDeltaTime = kStep;
    input.Install(world);
    events.Install(world);
    routines.Install(world);
    physics.Install(world);
    world.SetFacility(&views);
    input.SetScreenSize(kScreenWidth, kScreenHeight);
    // ContentRoot() runs first, as an argument, so the files are in place before the loader is
    // given their folder.
    loader = std::make_unique<platform::content::ContentLoader>(world, registry, ContentRoot());
    world.SetFacility(loader.get());
    sceneManager = std::make_unique<platform::scenes::SceneManager>(world, *loader);
    if (auto doc = loader->LoadJson("Materials")) loader->ReadRecord(materials, *doc, "Materials.json");
    world.SetFacility(&materials);

    auto& root = world.CreateGameObject("ContextRoot", nullptr, nullptr, true);
    contextRoot = root.AddComponent<test_support::ContextOwner>();
    // The options must exist before the context is built, because Bind() hands out the pointers
    // that MakeOptions() fills in. The same goes for the loader, scene manager, storage and
    // preferences.
    MakeOptions();
    storage = std::make_unique<platform::storage::Storage>(temp.Path());
    prefs = std::make_unique<platform::storage::PreferenceStore>(*storage);
    version.BundleId = "test";

    context = std::make_unique<test_support::TestContext>(
        views, [this](platform::ioc::Injector& in, platform::ioc::MediationBinder& mediation,
                      platform::ioc::CommandBinder& commands) {
          Bind(in);
          // The view gets its mediator as soon as it registers, so this binding has to be there
          // before SpawnSoldier(), which looks the mediator up right away.
          mediation.Bind<PlayerCharacterView, PlayerCharacterMediator>();
          mediation.Bind<MaksView, MaksMediator>();
          mediation.Bind<SoldierSkinView, SoldierSkinMediator>();
          in.BindValue(&materials);
          commands.Bind<shared::OnPlayerAttackedSignal, ProcessPlayerAttackedCommand>(platform::ioc::CommandKind::Once);
        });
    // A fatal ASSERT cannot be used in a constructor, so a failed start is recorded and
    // construction goes on.
    EXPECT_TRUE(context->Start());
    auto& in = context->injector();
    gameModel = in.Get<data::IGameModel>();
    in.Get<data::DataManager>()->Init();
    // The signal passes a pointer; the listener stores a copy, so the entries in `damageFx` do not
    // depend on how long the sender keeps its model.
    in.Get<shared::SpawnDamageFxSignal>()->AddListener(
        [this](shared::SpawnDamageFxModel* m) { damageFx.push_back(*m); });
  }

  // The soldier goes first, while the context and the facilities his components use are still
  // there. The context follows, before the objects it holds raw pointers to. The check covers
  // scenes that never spawned a soldier.
  ~PlayerCharacterTestScene() {
    if (soldierObject) world.DestroyImmediate(*soldierObject);
    context.reset();
    sceneManager.reset();
    // The loader, materials and views are declared after the world and so are destroyed before it;
    // clearing these entries keeps the world from holding pointers to dead objects.
    world.SetFacility<platform::content::ContentLoader>(nullptr);
    world.SetFacility<platform::render::MaterialLibrary>(nullptr);
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    // The facilities come off in the reverse of the order in which the constructor installed them.
    physics.Uninstall();
    routines.Uninstall();
    events.Uninstall();
    input.Uninstall();
    // The quiet flag is shared by the whole process, so it is switched back for tests that run
    // later.
    platform::core::Log::SetQuiet(false);
  }

  // The shipped soldier and materials alone: without weapon templates the soldier keeps the
  // gun of his template, so these tests see the soldier's rules and not a weapon's.
  std::filesystem::path ContentRoot() {
    namespace fs = std::filesystem;
    const fs::path root = contentFolder.Path() / "content";
    const fs::path shipped = GAME_CONTENT_DIR;
    // This creates `content` and the folders below it in one call; copy_file does not create
    // missing folders. It throws if a source is absent, so a missing shipped file stops the test
    // here.
    fs::create_directories(root / "Prefabs/Player");
    fs::copy_file(shipped / "Materials.json", root / "Materials.json");
    fs::copy_file(shipped / "Prefabs/Player/Soldier.json", root / "Prefabs/Player/Soldier.json");
    return root;
  }

  void MakeOptions() {
    auto& options = world.CreateGameObject("Options");
    playerOptions = options.AddComponent<data::PlayerOptions>();
    commonOptions = options.AddComponent<data::CommonOptions>();
    statesOptions = options.AddComponent<data::StatesOptions>();
    remoteConfigOptions = options.AddComponent<data::RemoteConfigOptions>();
    data::PlayerLevelInfo level;
    level.StatInfos = {{shared::PlayerStatsType::HP, tuning.hp},
                       {shared::PlayerStatsType::Speed, tuning.speed},
                       {shared::PlayerStatsType::Recovery, tuning.recovery}};
    playerOptions->PlayerLevelInfos = {level, level};
    // Index 0 is HP because it is listed first above. With the default tuning, the levels have 100
    // and 120 hp and are otherwise equal.
    playerOptions->PlayerLevelInfos[1].StatInfos[0].Value = tuning.hp + 20;
    auto weapon = std::make_shared<data::WeaponInfo>();
    weapon->Id = "assault";
    weapon->Levels.push_back({0,
                              {{shared::WeaponStatType::Damage, tuning.damage},
                               {shared::WeaponStatType::ShootingRate, tuning.shootingRate},
                               {shared::WeaponStatType::Distance, tuning.distance}}});
    playerOptions->Weapons.push_back(weapon);
    // The tuning is copied once, here. A test that wants other values passes its own SoldierTuning
    // to the constructor; changing `tuning` later does not reach the options.
    playerOptions->AccelerationSpeed = tuning.accelerationSpeed;
    playerOptions->DirectionChangingSpeed = tuning.directionChangingSpeed;
    playerOptions->AimingSpeed = tuning.aimingSpeed;
    playerOptions->MinMovingTouchShift = tuning.minMovingTouchShift;
    playerOptions->EnemyAttackRadius = tuning.enemyAttackRadius;
    playerOptions->EnemyFollowRadius = tuning.enemyFollowRadius;
    playerOptions->DeathDelay = tuning.deathDelay;
    playerOptions->DamageHitRadius = 0.5f;
    playerOptions->AttackRangeRadiusRatio = 1;
    respawnPoint = &world.CreateGameObject("RespawnPoint");
    // About 14 units from the origin where the soldier spawns by default, so a respawn visibly
    // moves him. A test that wants him back among enemies near the origin moves this point.
    respawnPoint->transform().SetPosition({-10, 0, -10});
    playerOptions->RespawnPoint = respawnPoint;
  }

  // BindValue lends objects that the scene or its world owns, while Bind names types for the
  // injector to create. The lent objects must outlive the context.
  void Bind(platform::ioc::Injector& in) {
    in.BindValue<platform::core::World>(&world);
    in.BindValue<shared::IContextObject>(contextRoot);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue(&input);
    in.BindValue(&events);
    // The interface is named explicitly so that the camera is found under IScreenProjector and not
    // under its concrete type.
    in.BindValue<platform::ui::IScreenProjector>(&camera);
    in.BindValue<platform::content::ContentLoader>(loader.get());
    in.BindValue(sceneManager.get());
    in.BindValue(&physics);
    in.BindValue(storage.get());
    in.BindValue(prefs.get());
    in.BindValue(&version);
    in.BindValue(&globalConfig);
    in.BindValue(playerOptions);
    in.BindValue(commonOptions);
    in.BindValue(statesOptions);
    in.BindValue(remoteConfigOptions);
    in.Bind<data::IGameModel, data::GameModel>();
    in.Bind<TouchManager>();
    in.Bind<shared::CoroutineExecutor>();
    in.Bind<shared::PrefabsManager>();
    in.Bind<progression::StatsHelper>();
    in.Bind<data::DataManager>();
    in.Bind<campaign::StatesManager>();
    in.BindValue<data::ICampaignProgress>(&progress);
    in.Bind<data::ICurrencyBalances, test_support::ZeroBalances>();
    in.BindAlias<data::IWeaponUnlockRule, progression::StatsHelper>();
    in.BindValue<shared::IViewsManager>(&popups);
    // Dispatch() and the listeners find signals by type in this injector, so a signal that a test
    // newly needs is added to this list.
    in.BindSignal<shared::OnTouchBeganSignal>();
    in.BindSignal<shared::OnTouchMovedSignal>();
    in.BindSignal<shared::OnTouchEndSignal>();
    in.BindSignal<shared::EnemyDeadSignal>();
    in.BindSignal<shared::StartStateWinEffectSignal>();
    in.BindSignal<shared::OnPlayerAttackedSignal>();
    in.BindSignal<shared::PlayerStatsUpdatedSignal>();
    in.BindSignal<shared::StartStateLoseEffectSignal>();
    in.BindSignal<shared::PlayerXpUpdatedSignal>();
    in.BindSignal<shared::CampStatsUpdatedSignal>();
    in.BindSignal<shared::RespawnPlayerSignal>();
    in.BindSignal<shared::LevelPlayStartSignal>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.BindSignal<shared::ReviveBaseSignal>();
    in.BindSignal<shared::SpawnBulletSignal>();
    in.BindSignal<shared::SpawnDamageFxSignal>();
    in.BindSignal<shared::LevelPlayEndSignal>();
    in.BindSignal<shared::ProcessStateWinSignal>();
    in.BindSignal<shared::ResetPlayerProgressSignal>();
    in.BindSignal<shared::TryShowRateUsSignal>();
    test_support::BindAnalyticsAndAds(in);
  }

  // The soldier from its template; its view registers and gets its mediator at once.
  PlayerCharacterView& SpawnSoldier(glm::vec3 position = {0, 0, 0}) {
    // The path is relative to the content root and has no extension; it matches the file
    // ContentRoot() copied. The scene remembers one soldier, the one its destructor removes, so
    // call this once per scene.
    soldierObject = loader->Instantiate("Prefabs/Player/Soldier");
    EXPECT_NE(soldierObject, nullptr);
    soldierObject->transform().SetPosition(position);
    soldier = soldierObject->GetComponent<PlayerCharacterView>();
    EXPECT_NE(soldier, nullptr);
    mediator = dynamic_cast<PlayerCharacterMediator*>(context->mediationBinder().MediatorFor(*soldier));
    EXPECT_NE(mediator, nullptr);
    return *soldier;
  }

  // The tag and the collider let the soldier's range sphere pick the object up; a test that retags
  // it gets an object the soldier ignores. The world owns it, and the reference lasts as long as
  // the object.
  FakeEnemy& AddEnemy(glm::vec3 position, const std::string& name = "Enemy") {
    auto& o = world.CreateGameObject(name);
    o.tag = "Enemy";
    o.transform().SetPosition(position);
    o.AddComponent<platform::physics::SphereCollider>()->SetRadius(0.3f);
    return *o.AddComponent<FakeEnemy>();
  }

  template <class S, class... A>
  void Dispatch(A&&... args) {
    context->injector().Get<S>()->Dispatch(std::forward<A>(args)...);
  }
  // This is a reference to the data manager's own save, so a test's changes act on the live data.
  data::SaveInfo& Save() { return *context->injector().Get<data::DataManager>()->SaveInfo(); }

  void Frame() { world.Frame(kStep); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  SoldierTuning tuning;
  // Both folders are declared before the storage and the loader, so they are removed only after
  // the objects that work in them are gone.
  testing_support::TempFolder temp;
  testing_support::TempFolder contentFolder;
  platform::core::World world;
  platform::input::Input input;
  platform::ui::EventSystem events;
  FlatProjector camera;
  platform::routines::RoutineRunner routines;
  platform::physics::PhysicsWorld physics;
  platform::ioc::ViewRegistry views;
  // It is built from `input`, so it must stay declared after it.
  platform::input::ScriptedTouchSource touches{input};
  platform::content::ComponentRegistry registry;
  std::unique_ptr<platform::content::ContentLoader> loader;
  std::unique_ptr<platform::scenes::SceneManager> sceneManager;
  platform::render::MaterialLibrary materials;
  std::unique_ptr<platform::storage::Storage> storage;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  data::AppVersion version;
  shared::GlobalConfigHelper globalConfig;  // the run's values the campaign service keeps
  // The raw pointers from here to `respawnPoint` refer to objects in the world, which owns them.
  test_support::ContextOwner* contextRoot = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::StatesOptions* statesOptions = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  platform::core::GameObject* respawnPoint = nullptr;
  test_support::FixedCampaignProgress progress;
  test_support::RecordingViewsManager popups;
  std::unique_ptr<test_support::TestContext> context;
  data::IGameModel* gameModel = nullptr;
  // This and the two pointers below stay null until SpawnSoldier().
  platform::core::GameObject* soldierObject = nullptr;
  PlayerCharacterView* soldier = nullptr;
  PlayerCharacterMediator* mediator = nullptr;
  std::vector<shared::SpawnDamageFxModel> damageFx;
};

}  // namespace player::testing
