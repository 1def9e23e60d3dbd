// A headless slice of the main scene for enemy tests: the engine facilities the game installs
// (routines, tweens, physics, views), the shipped content (or a copy in a temporary folder),
// EnemyOptions with a straight enemy road along +z and the pool container, CommonOptions with
// the effect container and a stand-in soldier object, and a context holding the real enemies
// pool, effect pool, game model and the enemy mediator, with the enemy's commands bound.
// Every signal an enemy sends is recorded. One frame is one physics step of kStep seconds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameComponents.h"
#include "campaign/BaseEnemyView.h"
#include "campaign/DefenceEnemyAttackedCommand.h"
#include "campaign/EnemiesPool.h"
#include "campaign/EnemyMediator.h"
#include "campaign/EnemyView.h"
#include "campaign/PlaneEnemyMediator.h"
#include "campaign/ShowLuckyShotCommand.h"
#include "campaign/SpawnEnemyCommand.h"
#include "campaign/SpawnEnemyModel.h"
#include "campaign/SpiderEnemyMediator.h"
#include "data/CommonOptions.h"
#include "data/EnemyOptions.h"
#include "data/GameModel.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenManager.h"
#include "player/fx/FxPool.h"
#include "player/fx/SpawnDamageFxCommand.h"
#include "shared/CoroutineExecutor.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/SpawnBulletModel.h"
#include "shared/SpawnCurrencyModel.h"
#include "shared/SpawnDamageFxModel.h"
#include "support/ContextOwner.h"
#include "support/TestContext.h"

namespace campaign::testing {

// Serves both as the physics step set in the constructor and as the frame length passed by
// Frame(), so the two stay equal if it changes. At 0.02, fifty frames make one second.
constexpr float kStep = 0.02f;

// Designer values of the tests; the expectations are worked out from these.
struct EnemyTuning {
  // The constructor reads these values once, through BuildOptions(). Pass changed values to the
  // constructor; writing to the scene's tuning afterwards does not alter the options record or the
  // road.
  float lookAtTime = 0.2f;
  float burningDamage = 2, burningDelay = 0.3f;
  float attackedHelpingRadius = 6;
  float deathPhysicsReactingTime = 0.4f, deathDelay = 0.4f, deathHidingTime = 0.5f, deathHidingHeight = 1.5f;
  float roadLength = 40;  // the road runs from z = 0 to z = roadLength along x = 0
};

// A camp stand-in: its trigger catches enemies as the real camp's does.
class TestCampTrigger : public platform::core::Component {
 public:
  // The tag is checked on the very object that entered, while the IEnemy is looked for up its
  // parents. So the collider may sit on a child of the enemy, but that child has to carry the
  // "Enemy" tag itself, or the camp ignores it.
  void OnTriggerEnter(platform::core::GameObject& other) override {
    if (!other.CompareTag("Enemy")) return;
    if (auto* enemy = other.GetComponentInParent<IEnemy>()) enemy->ProcessPlayerBaseReached();
  }
};

struct EnemyTestScene {
  // Builds the scene in dependency order: facilities first, then the loader and materials, the
  // scene and its options, and last the context, which is handed pointers to all of these. The
  // pools are initialised only after the context has started, because they are fetched from its
  // injector.
  explicit EnemyTestScene(EnemyTuning t = {}, std::filesystem::path contentRoot = GAME_CONTENT_DIR)
      : tuning(t), registry(app::GameComponentRegistry()) {
    world.time().fixedDeltaTime = kStep;
    routines.Install(world);
    tweens.Install(world);
    physics.Install(world);
    world.SetFacility(&views);
    loader = std::make_unique<platform::content::ContentLoader>(world, registry, std::move(contentRoot));
    world.SetFacility(loader.get());
    // The material records are optional here. If the content folder yields no Materials document,
    // the library is still installed, just as it was constructed.
    if (auto doc = loader->LoadJson("Materials")) loader->ReadRecord(materials, *doc, "Materials.json");
    world.SetFacility(&materials);
    // BuildOptions() builds into this scene through the pointer, so it has to be set first.
    scene = &world.CreateScene("MainScene");
    world.SetActiveScene(scene);
    BuildOptions();

    context = std::make_unique<test_support::TestContext>(
        views, [this](platform::ioc::Injector& in, platform::ioc::MediationBinder& mediation,
                      platform::ioc::CommandBinder& commands) {
          Bind(in);
          mediation.Bind<EnemyView, EnemyMediator>();
          mediation.Bind<SpiderEnemyView, SpiderEnemyMediator>();
          mediation.Bind<PlaneEnemyView, PlaneEnemyMediator>();
          using platform::ioc::CommandKind;
          commands.Bind<shared::SpawnDamageFxSignal, player::SpawnDamageFxCommand>(CommandKind::Pooled);
          commands.Bind<shared::DefenceEnemyAttackedSignal, DefenceEnemyAttackedCommand>(CommandKind::Pooled);
          commands.Bind<shared::ShowLuckyShotSignal, ShowLuckyShotCommand>(CommandKind::Pooled);
          commands.Bind<shared::SpawnEnemySignal, SpawnEnemyCommand>(CommandKind::Pooled);
        });
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. A failed start is reported and the constructor carries on.
    EXPECT_TRUE(context->Start());
    auto& in = context->injector();
    gameModel = in.Get<data::IGameModel>();
    pool = in.Get<EnemiesPool>();
    in.Get<player::FxPool>()->Init();
    pool->Init();
    // Listening begins last, so signals sent while the context starts or the pools fill are not in
    // the recorded lists. A test therefore begins with empty lists and zero lucky shots.
    Record();
  }

  // The order matters. The context goes first, while everything it was given still exists. The
  // facilities must then be taken out of the world by hand: they are members declared after world,
  // so they are destroyed before it, and the world would otherwise be left holding pointers to
  // dead objects during its own destruction.
  ~EnemyTestScene() {
    context.reset();
    world.SetFacility<platform::content::ContentLoader>(nullptr);
    world.SetFacility<platform::render::MaterialLibrary>(nullptr);
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    physics.Uninstall();
    tweens.Uninstall();
    routines.Uninstall();
  }

  // The option records are read from a small scene document, as the game reads them; the
  // road is drawn in code.
  void BuildOptions() {
    // In this JSON notation a brace list made up only of string and value pairs becomes an object,
    // and any other list becomes an array, so {0, 0, 30} is a position array. The "ref" entries
    // point to an "id", while the lookups below go by "name", so both must stay in step. The
    // player stands at z = 30, ten units short of the default road end.
    const nlohmann::json doc = {{"name", "EnemyTestScene"},
                                {"objects",
                                 {{{"name", "Player"}, {"id", "player"}, {"tag", "Player"}, {"position", {0, 0, 30}}},
                                  {{"name", "FxPoolContainer"}, {"id", "fxPool"}},
                                  {{"name", "EnemiesPool"}, {"id", "enemiesPool"}},
                                  {{"name", "Options"},
                                   {"components",
                                    {{{"type", "EnemyOptions"},
                                      {"SpawnScalingTime", 0.1},
                                      {"LookAtTime", tuning.lookAtTime},
                                      {"BurningDamage", tuning.burningDamage},
                                      {"BurningDelay", tuning.burningDelay},
                                      {"AttackedHelpingRadius", tuning.attackedHelpingRadius},
                                      {"DeathDelay", tuning.deathDelay},
                                      {"DeathPhysicsReactingTime", tuning.deathPhysicsReactingTime},
                                      {"DeathHidingTime", tuning.deathHidingTime},
                                      {"DeathHidingHeight", tuning.deathHidingHeight},
                                      {"EnemiesPool", {{"ref", "enemiesPool"}}}},
                                     {{"type", "CommonOptions"},
                                      {"FxPoolContainer", {{"ref", "fxPool"}}},
                                      {"PlayerView", {{"ref", "player"}}}}}}}}}};
    loader->BuildScene(*scene, doc, "EnemyTestScene.json");
    player = world.Find("Player");
    fxPoolContainer = world.Find("FxPoolContainer");
    enemiesPoolContainer = world.Find("EnemiesPool");
    platform::core::GameObject* options = world.Find("Options");
    enemyOptions = options->GetComponent<data::EnemyOptions>();
    commonOptions = options->GetComponent<data::CommonOptions>();

    auto& road = world.CreateGameObject("EnemyPath");
    path = road.AddComponent<platform::spline::SplinePath>();
    path->SetType(platform::spline::SplinePath::Type::Linear);
    // Two points on a linear path with x = 0 make the distance travelled along the road equal to
    // z, which keeps expected positions easy to work out. With the default length, an enemy
    // halfway along is at z = 20.
    path->SetPoints({{0.f, 0.f, 0.f}, {0.f, 0.f, tuning.roadLength}});
    // The road is not part of the document above, so its reference is filled in here, before the
    // context starts.
    enemyOptions->EnemyPath = &road;
  }

  // Runs inside the context's setup callback. The option pointers are passed by value at this
  // moment, so BuildOptions() must already have found them; setting enemyOptions or commonOptions
  // later would not change what was bound.
  void Bind(platform::ioc::Injector& in) {
    in.BindValue<platform::core::World>(&world);
    in.BindValue<platform::content::ContentLoader>(loader.get());
    in.BindValue(&routines);
    in.BindValue(&tweens);
    in.BindValue(&physics);
    in.BindValue(&materials);
    in.BindValue(enemyOptions);
    in.BindValue(commonOptions);
    in.Bind<data::IGameModel, data::GameModel>();
    in.Bind<shared::PrefabsManager>();
    in.Bind<player::FxPool>();
    in.Bind<EnemiesPool>();
    // Only signals without a command are bound here. The four that trigger a command are bound in
    // the constructor by commands.Bind, and Record() fetches both kinds from the injector in the
    // same way.
    in.BindSignal<shared::EnemyDeadSignal>();
    in.BindSignal<shared::OnPlayerCampAttackedSignal>();
    in.BindSignal<shared::OnPlayerAttackedSignal>();
    in.BindSignal<shared::OnEnemyUnfollowPlayerSignal>();
    in.BindSignal<shared::KillAllEnemiesSignal>();
    in.BindSignal<shared::AddPlayerXpSignal>();
    in.BindSignal<shared::SpawnCurrencySignal>();
    in.BindSignal<shared::SpawnBulletSignal>();
    auto& root = world.CreateGameObject("MainContextRoot");
    // Switched off before the component is added, so ContextOwner is attached to an object that is
    // already inactive.
    root.SetActive(false);
    in.BindValue<shared::IContextObject>(root.AddComponent<test_support::ContextOwner>());
    in.Bind<shared::CoroutineExecutor>();
  }

  // Models arrive by pointer and are stored as copies, so a test sees the values as they were at
  // the dispatch, even if the sender fills the same model again. Enemies are stored as plain
  // pointers: they tell which enemy sent the signal, but reading through them shows its present
  // state, not its state at that time.
  void Record() {
    auto& in = context->injector();
    in.Get<shared::EnemyDeadSignal>()->AddListener([this](IEnemy* e) { deaths.push_back(e); });
    in.Get<shared::AddPlayerXpSignal>()->AddListener([this](float xp) { xpPaid.push_back(xp); });
    in.Get<shared::SpawnCurrencySignal>()->AddListener([this](shared::SpawnCurrencyModel* m) { coins.push_back(*m); });
    in.Get<shared::OnPlayerCampAttackedSignal>()->AddListener([this](float d) { campHits.push_back(d); });
    // Both lists grow together, so playerAttackers[i] is the enemy behind playerHits[i].
    in.Get<shared::OnPlayerAttackedSignal>()->AddListener([this](float d, IEnemy* e) {
      playerHits.push_back(d);
      playerAttackers.push_back(e);
    });
    in.Get<shared::ShowLuckyShotSignal>()->AddListener([this] { ++luckyShots; });
    in.Get<shared::DefenceEnemyAttackedSignal>()->AddListener([this](IEnemy* e) { defenceCalls.push_back(e); });
    in.Get<shared::SpawnDamageFxSignal>()->AddListener(
        [this](shared::SpawnDamageFxModel* m) { damageFx.push_back(*m); });
    in.Get<shared::SpawnEnemySignal>()->AddListener([this](SpawnEnemyModel* m) { enemySpawns.push_back(*m); });
    // FirePosition refers to an object that can move on after the shot, so its position and
    // direction are read right away. All three lists get one entry per bullet and share an index;
    // a bullet without a FirePosition gets zero vectors to keep them aligned.
    in.Get<shared::SpawnBulletSignal>()->AddListener([this](shared::SpawnBulletModel* m) {
      bullets.push_back(*m);
      bulletFrom.push_back(m->FirePosition ? m->FirePosition->position() : glm::vec3(0.f));
      bulletDirection.push_back(m->FirePosition ? m->FirePosition->forward() : glm::vec3(0.f));
    });
  }

  // An enemy of the type from the pool, placed (not attacking yet).
  BaseEnemyView& Take(shared::EnemyType type = shared::EnemyType::Default, glm::vec3 position = {0, 0, 0}) {
    IEnemy* enemy = pool->Take(type);
    EXPECT_NE(enemy, nullptr);
    auto* view = dynamic_cast<BaseEnemyView*>(enemy);
    EXPECT_NE(view, nullptr);
    view->EnemyTransform().SetPosition(position);
    return *view;
  }

  // A guard standing where it was placed (attacking, not marching), paying no hard currency.
  BaseEnemyView& Guard(glm::vec3 at = {0, 0, 10}, float hp = 30) {
    // The fields are written before Reset() and StartProtectFlag(), so both calls run with the
    // test's values instead of those taken from the template. The closing frame lets the scene
    // advance one step before the test acts on the guard.
    BaseEnemyView& e = Take(shared::EnemyType::Default, at);
    e.hitPoints = hp;
    e.hardDropChances = 0;
    e.Reset();
    e.StartProtectFlag(at);
    Frame();
    return e;
  }

  // The camp's trigger box across the road at z.
  platform::core::GameObject& AddCamp(float z) {
    // A trigger reports enemies without blocking them. The box is 3 high around a centre one unit
    // up, low enough for planes to pass above it, which the plane tests rely on. Its width of 8
    // leaves room to place other enemies beside the road.
    auto& camp = world.CreateGameObject("Camp");
    camp.transform().SetPosition({0.f, 1.f, z});
    auto* box = camp.AddComponent<platform::physics::BoxCollider>();
    box->SetSize({8.f, 3.f, 1.f});
    box->SetTrigger(true);
    camp.AddComponent<TestCampTrigger>();
    return camp;
  }

  // Sends through the same injector the enemies use, so bound commands and the listeners of
  // Record() both respond. The signal type is named by the caller and the arguments are deduced,
  // as in Dispatch<KillAllEnemiesSignal>().
  template <class S, class... A>
  void Dispatch(A&&... args) {
    context->injector().Get<S>()->Dispatch(std::forward<A>(args)...);
  }
  // The result is dereferenced unchecked, so ask only for a type that has a pool.
  EnemyObjectPool& PoolOf(shared::EnemyType type) { return *pool->Pool(type); }

  void Frame() { world.Frame(kStep); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Rounds to the nearest whole frame: 0.035 s gives 1.75 + 0.5 = 2.25, so 2 frames. Without the
  // added half, a quotient falling just under a whole number would lose a frame. Times below half
  // a step run no frame at all.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  EnemyTuning tuning;
  platform::core::World world;
  platform::routines::RoutineRunner routines;
  platform::tween::TweenManager tweens;
  platform::physics::PhysicsWorld physics;
  platform::ioc::ViewRegistry views;
  platform::content::ComponentRegistry registry;
  std::unique_ptr<platform::content::ContentLoader> loader;
  platform::render::MaterialLibrary materials;
  // These plain pointers refer to objects that live in world; the scene fixture does not own them.
  platform::core::Scene* scene = nullptr;
  platform::core::GameObject* player = nullptr;
  platform::core::GameObject* fxPoolContainer = nullptr;
  platform::core::GameObject* enemiesPoolContainer = nullptr;
  data::EnemyOptions* enemyOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  platform::spline::SplinePath* path = nullptr;
  std::unique_ptr<test_support::TestContext> context;
  data::IGameModel* gameModel = nullptr;
  EnemiesPool* pool = nullptr;

  // These lists are declared after context and would be destroyed before it. The destructor resets
  // the context explicitly, so a signal sent while it shuts down still finds them alive.
  std::vector<IEnemy*> deaths;
  std::vector<float> xpPaid;
  std::vector<shared::SpawnCurrencyModel> coins;
  std::vector<float> campHits;
  std::vector<float> playerHits;
  std::vector<IEnemy*> playerAttackers;
  int luckyShots = 0;
  std::vector<IEnemy*> defenceCalls;
  std::vector<shared::SpawnDamageFxModel> damageFx;
  std::vector<SpawnEnemyModel> enemySpawns;
  std::vector<shared::SpawnBulletModel> bullets;
  std::vector<glm::vec3> bulletFrom, bulletDirection;  // the muzzle at the moment of the shot
};

}  // namespace campaign::testing
