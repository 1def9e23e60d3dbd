// One enemy-held state in code with its real mediator: a first wave of posed fakes, gates,
// tower points, win objects, a flag on a 2-unit pole with a trigger zone, the attacking
// container, and the enemies pool over RecordingEnemy templates (a TestEnemy that also keeps
// the delay of its march order). A second state follows it in the campaign. Counters record
// the signals the state dispatches and how often the campaign's win processing ran.
#pragma once

#include <gtest/gtest.h>

#include "BarrackTestScene.h"
#include "campaign/EnemiesStateMediator.h"
#include "campaign/FakeEnemy.h"
#include "campaign/HintDirectionArrowMediator.h"
#include "campaign/ShowFlagDirectionCommand.h"
#include "campaign/StateComponents.h"
#include "campaign/StateFlag.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "shared/CoroutineExecutor.h"
#include "support/ContextOwner.h"

namespace campaign_test {

// Stands in for the game's enemy in the pool's templates. It notes the delay and side offset of
// its march order and then passes the order on unchanged, so it still marches as a TestEnemy does.
class RecordingEnemy : public TestEnemy {
 public:
  // Stays at -1 until a march order arrives, which keeps "never ordered" apart from an order with
  // no delay.
  float delay = -1;
  float offset = 0;
  void StartAttackCamp(const glm::vec3& attackPoint, float splineOffsetX, float orderDelay, bool withInvis) override {
    delay = orderDelay;
    offset = splineOffsetX;
    TestEnemy::StartAttackCamp(attackPoint, splineOffsetX, orderDelay, withInvis);
  }
};

// The parts of a flag: pole ends at heights 0 and 2, the cloth at the top, the zone on a child.
struct FlagParts {
  campaign::StateFlag* flag = nullptr;
  GameObject* cloth = nullptr;
  GameObject* enemyCloth = nullptr;
  GameObject* playerCloth = nullptr;
  GameObject* zone = nullptr;
  GameObject* ring = nullptr;
};

// Builds a complete enemy-held flag at a world position. The root's construction is held open
// until FinishConstruction, so the StateFlag has all its parts and speeds before it starts; wire
// any new field before that call.
inline FlagParts BuildFlag(platform::core::World& world, platform::core::Transform* parent, const glm::vec3& at) {
  FlagParts parts;
  GameObject& root = world.CreateGameObject("Flag", parent, nullptr, true);
  root.transform().SetPosition(at);
  auto child = [&](const std::string& name, const glm::vec3& local, platform::core::Transform* under) -> GameObject& {
    GameObject& object = world.CreateGameObject(name, under);
    object.transform().SetLocalPosition(local);
    return object;
  };
  parts.flag = root.AddComponent<campaign::StateFlag>();
  parts.flag->bottomFlagPoint = &child("Bottom", {0, 0, 0}, &root.transform());
  parts.flag->topFlagPoint = &child("Top", {0, 2, 0}, &root.transform());
  // Starts at the same local height as the top point, the place of a flag not yet lowered.
  parts.cloth = &child("Cloth", {0, 2, 0}, &root.transform());
  // Both flags hang under the cloth, so moving the cloth carries whichever of them is shown.
  parts.enemyCloth = &child("EnemyFlag", {0, 0, 0}, &parts.cloth->transform());
  parts.playerCloth = &child("PlayerFlag", {0, 0, 0}, &parts.cloth->transform());
  parts.playerCloth->SetActive(false);
  // The zone is centred on the pole's foot with radius 3: for a flag at z = 20 it spans z 17 to 23
  // along that axis. As a trigger it reports overlaps without blocking movement.
  parts.zone = &child("CapturingZone", {0, 0, 0}, &root.transform());
  auto* sphere = parts.zone->AddComponent<platform::physics::SphereCollider>();
  sphere->SetRadius(3);
  sphere->SetTrigger(true);
  parts.ring = &child("Ring", {0, 0, 0}, &root.transform());
  parts.flag->flagTransform = parts.cloth;
  parts.flag->enemyFlag = parts.enemyCloth;
  parts.flag->playerFlag = parts.playerCloth;
  parts.flag->capturingSphere = sphere;
  parts.flag->ringAnimation = parts.ring;
  parts.flag->capturingSpeedEnemyFlag = 1;
  parts.flag->capturingSpeedPlayerFlag = 2;
  world.FinishConstruction(root);
  return parts;
}

// The constructor sets up services, bindings and listeners but no state. A test then calls Build
// once, drives the world by frames and reads the public pointers and counters. The world and the
// injector come from CampaignFixture.
class StateScene : public CampaignFixture {
 public:
  // These belong to the derived class, so they are destroyed before the base's world, which holds
  // pointers to several of them. The destructor has to take them out of the world first.
  platform::routines::RoutineRunner routines;
  platform::tween::TweenManager tweens;
  platform::ioc::ViewRegistry views;
  platform::ioc::MediationBinder mediation{in};
  platform::render::MaterialLibrary materials;

  data::EnemyOptions* enemyOptions = nullptr;
  GameObject* poolContainer = nullptr;
  GameObject* player = nullptr;

  // The pointers from here on are null until Build fills them.
  campaign::EnemiesStateView* state = nullptr;
  campaign::EnemiesStateView* nextState = nullptr;
  FlagParts flag;
  GameObject* firstWave = nullptr;
  GameObject* attackers = nullptr;
  GameObject* guards = nullptr;
  GameObject* gates = nullptr;
  GameObject* floor = nullptr;
  GameObject* props = nullptr;
  std::vector<GameObject*> fakes;
  // Set only when Build is given barrack stages; otherwise the second wave is a bare object and
  // this stays null.
  campaign::EnemyBarrackView* barrack = nullptr;

  // Holds the count from the latest wave start, not a sum; -1 means that no wave has started.
  int waveStarted = -1;
  int flagAllowed = 0, flagDirection = 0, attackFinished = 0, wins = 0;

  explicit StateScene(bool standInBalances = true) : CampaignFixture(standInBalances) {
    // The templates below name this component type, so it must be known before one of them is
    // loaded.
    registry.Register<RecordingEnemy>();
    WriteTemplate("Prefabs/Enemies/DefaultEnemy");
    WriteTemplate("Prefabs/Enemies/EnemyLvl2");
    routines.Install(world);
    tweens.Install(world);
    world.SetFacility<platform::ioc::ViewRegistry>(&views);
    world.SetFacility<platform::render::MaterialLibrary>(&materials);
    materials.Add({.name = "StateEnemyGround", .color = {0.6f, 0.2f, 0.2f, 1}});
    materials.Add({.name = "StateWinGround", .color = {0.2f, 0.6f, 0.2f, 1}});
    // The pair lists the won material first and the enemy one second. Both names must match
    // materials added above, and the floor and props must begin with the enemy one for the swap to
    // find them.
    statesOptions->MaterialReplacingInfos = {{"StateWinGround", "StateEnemyGround"}};
    statesOptions->TowerPointShowingTime = 0.5f;

    GameObject& options = *world.Find("Options");
    enemyOptions = options.AddComponent<data::EnemyOptions>();
    poolContainer = &world.CreateGameObject("EnemiesPool");
    // An inactive container keeps whatever is parented under it inactive in the hierarchy, so
    // pooled enemies don't run.
    poolContainer->SetActive(false);
    enemyOptions->EnemiesPool = poolContainer;
    GameObject& road = world.CreateGameObject("EnemyPath");
    // A straight road of 50 units along -z. It begins at the origin, where Build also puts the
    // attack position.
    auto* path = road.AddComponent<platform::spline::SplinePath>();
    path->SetType(platform::spline::SplinePath::Type::Linear);
    path->SetPoints({{0, 0, 0}, {0, 0, -50}});
    enemyOptions->EnemyPath = &road;
    player = &world.CreateGameObject("Player");
    player->tag = "Player";

    GameObject& root = world.CreateGameObject("MainContextRoot");
    root.SetActive(false);
    auto* contextRoot = root.AddComponent<test_support::ContextOwner>();
    in.BindValue<shared::IContextObject>(contextRoot);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<platform::tween::TweenManager>(&tweens);
    in.BindValue<platform::render::MaterialLibrary>(&materials);
    in.Bind<shared::CoroutineExecutor>();
    in.BindValue<data::EnemyOptions>(enemyOptions);
    in.BindValue<platform::content::ContentLoader>(&loader);
    in.Bind<shared::PrefabsManager>();
    in.Bind<campaign::EnemiesPool>();
    // Adds to the signals CampaignFixture already binds. A signal that a new mediator or command
    // injects has to be bound here or there before Build creates the states.
    in.BindSignal<shared::StartAttackSignal>();
    in.BindSignal<shared::EnemyDeadSignal>();
    in.BindSignal<shared::WaveStartedSignal>();
    in.BindSignal<shared::OnEnemyUnfollowPlayerSignal>();
    in.BindSignal<shared::AttackFinishedSignal>();
    in.BindSignal<shared::FlagCapturingAllowedSignal>();
    in.BindSignal<shared::ShowFlagDirectionSignal>();
    in.BindSignal<shared::SetHintDirectionSignal>();
    in.BindSignal<shared::SpawnBulletSignal>();
    in.BindSignal<shared::WaveEnemySpawnedSignal>();
    in.BindSignal<shared::WaveFinishedSignal>();
    in.BindSignal<shared::ForceWinLevelSignal>();
    in.BindSignal<shared::TryShowOfferPopupSignal>();
    in.BindValue<data::RemoteConfigOptions>(options.AddComponent<data::RemoteConfigOptions>());
    // The view-to-mediator pairs are complete before Attach, and Attach comes before Build creates
    // a view, so a state gets its mediator as it registers.
    mediation.Bind<campaign::EnemyBarrackView, campaign::EnemyBarrackMediator>();
    mediation.Bind<campaign::EnemiesStateView, campaign::EnemiesStateMediator>();
    mediation.Bind<campaign::HintDirectionArrowView, campaign::HintDirectionArrowMediator>();
    views.Attach(mediation);

    signal<shared::WaveStartedSignal>().AddListener([this](float, int count) { waveStarted = count; });
    signal<shared::FlagCapturingAllowedSignal>().AddListener([this] { ++flagAllowed; });
    signal<shared::ShowFlagDirectionSignal>().AddListener([this] { ++flagDirection; });
    signal<shared::AttackFinishedSignal>().AddListener([this] { ++attackFinished; });
    // Counts runs of the win processing, not states won: LevelPlayEnd is also sent when a capture
    // comes during a running lose or win sequence, and the campaign doesn't advance then.
    signal<shared::LevelPlayEndSignal>().AddListener([this] { ++wins; });
  }

  // Undoes the constructor roughly in reverse. Mediators let go first, while their views still
  // exist; scenes are unloaded while tweens and routines are still installed, so objects can stop
  // theirs as they go.
  ~StateScene() {
    mediation.Detach();
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    world.SetFacility<platform::render::MaterialLibrary>(nullptr);
    for (platform::core::Scene* scene : world.scenes()) world.UnloadScene(*scene);
    tweens.Uninstall();
    routines.Uninstall();
  }

  // Turns a content path into a file: "Prefabs/Enemies/EnemyLvl2" becomes
  // content/Prefabs/Enemies/EnemyLvl2.json in the test's folder. The stream is a temporary, so the
  // file is flushed and closed by the end of the statement.
  void WriteTemplate(const std::string& path) {
    const fs::path file = folder.path / "content" / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "RecordingEnemy", "components": [{"type": "RecordingEnemy"}]})";
  }

  // The state "North" (order 0): the first wave with fakes at these distances from the attack
  // position (x = 0, z = -2 and so on), one more wave object, two tower points, one object
  // shown and one hidden on the win. "South" (order 1) follows it. The save is read (with
  // `saved`) before the states register, unless `registerFirst`. With `barrackStages` the
  // second wave object is a real barrack playing those stages.
  void Build(const std::vector<data::SavedStateInfo>& saved = {}, std::vector<float> fakeDistances = {6, 2, 4},
             bool registerFirst = false, const std::vector<data::BarrackSpawnStage>* barrackStages = nullptr) {
    // The comma keeps both steps under the if: Init loads the save first, then its states are
    // replaced. The other way round, Init could overwrite them.
    if (!registerFirst) dataManager().Init(), dataManager().SaveInfo()->SavedStates = saved;

    // Construction stays open until FinishConstruction, so the mediator doesn't meet a state
    // without its id, waves or flag.
    GameObject& object = world.CreateGameObject("North", nullptr, nullptr, true);
    state = object.AddComponent<campaign::EnemiesStateView>();
    state->id = "North";
    state->order = 0;
    auto child = [&](const std::string& name, GameObject* under = nullptr) -> GameObject& {
      return world.CreateGameObject(name, under ? &under->transform() : &object.transform());
    };
    firstWave = &child("FirstWave");
    state->firstWaveContainer = firstWave;
    GameObject& barrackObject = child("Barrack");
    barrackObject.transform().SetPosition({10, 0, 0});
    // The position in this list is the wave's number, and its length is the done count that means
    // won, here 2.
    state->attackWaveObjects = {firstWave, &barrackObject};
    if (barrackStages) {
      barrack = barrackObject.AddComponent<campaign::EnemyBarrackView>();
      barrack->spawnStages = *barrackStages;
      barrack->spawnPoint = &child("SpawnPoint", &barrackObject);
    }
    GameObject& attackAt = child("AttackPosition");
    attackAt.transform().SetPosition({0, 0, 0});
    state->attackPosition = &attackAt;
    for (float distance : fakeDistances) {
      // The name keeps only the whole part of the distance, so 2 gives "Fake2", and 2.5 would give
      // the same name. With the attack position at the origin, the x coordinate is the distance
      // itself.
      GameObject& fake = child("Fake" + std::to_string(static_cast<int>(distance)), firstWave);
      fake.transform().SetPosition({distance, 0, 0});
      fake.AddComponent<campaign::FakeEnemy>();
      fakes.push_back(&fake);
    }
    guards = &child("Guards");
    child("Guard", guards).AddComponent<campaign::FakeEnemy>();
    state->defenceEnemiesContainer = guards;
    attackers = &child("Attackers");
    state->attackingEnemiesContainer = attackers;
    gates = &child("Gates");
    state->attackGates = gates;
    state->gatesMovingOffsetY = 3;
    state->gatesMovingTime = 1;
    state->attackRange = 2;
    state->towerPoints = {&child("TowerPoint0"), &child("TowerPoint1")};
    state->winShowingObjects = {&child("WinTree")};
    GameObject& tent = child("EnemyTent");
    state->winHidingObjects = {&tent};
    floor = &child("Floor");
    floor->AddComponent<platform::render::MeshRenderer>()->SetMaterial(*materials.Find("StateEnemyGround"));
    state->stateTransform = floor;
    state->stateRenderer = floor->GetComponent<platform::render::MeshRenderer>();
    state->winFloorColor = {0, 1, 0, 1};
    props = &child("Props");
    GameObject& rock = child("Rock", props);
    rock.AddComponent<platform::render::MeshRenderer>()->SetMaterial(*materials.Find("StateEnemyGround"));
    state->propsContainer = props;
    GameObject& border = child("Border");
    state->borderRenderer = border.AddComponent<platform::render::MeshRenderer>();
    flag = BuildFlag(world, &object.transform(), {0, 0, 20});
    state->flag = flag.flag;
    statesOptions->EnemyStates.push_back(&object);
    // The state comes alive here. Everything it reads while registering has to be set above this
    // line.
    world.FinishConstruction(object);

    // Order 1 with a single wave: the target that the campaign moves on to once North is won.
    nextState = &AddEnemyState("South", 1, 1);

    // The late save: both states have already registered without one, and it arrives just before
    // the manager starts.
    if (registerFirst) dataManager().Init(), dataManager().SaveInfo()->SavedStates = saved;
    // Has to follow the save on either path, because the manager picks its target from the saved
    // states.
    states().Init();
    in.Get<campaign::EnemiesPool>()->Init();
  }

  campaign::EnemiesStateMediator* Mediator() {
    // The cast is unchecked and relies on the binding made in the constructor. Call it only after
    // Build, since the state pointer is dereferenced.
    return static_cast<campaign::EnemiesStateMediator*>(mediation.MediatorFor(*state));
  }

  // Looks only under the attacking container, so enemies moved back to the pool are left out.
  std::vector<RecordingEnemy*> Alive() const { return EnemiesUnder<RecordingEnemy>(*attackers); }
  void Kill(RecordingEnemy& enemy) { KillAsTheGameDoes(*this, enemy, *poolContainer); }
};

}  // namespace campaign_test
