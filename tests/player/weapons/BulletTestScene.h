// A headless slice of the main scene for bullet and weapon tests: routines and physics, the
// shipped content with the effect, bullet, weapon and model components, and a context with
// the game model, the template loader, both pools, the bullet spawn command, the bullet's
// mediator binding and the signals bullets send. TestEnemy stands in for an enemy: it takes
// damage like one (ignored once dead, a lucky-shot amount kills) and records every call.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "data/GameModel.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "player/fx/FxPool.h"
#include "player/weapons/BulletMediator.h"
#include "player/weapons/BulletView.h"
#include "player/weapons/BulletsPool.h"
#include "player/weapons/SpawnBulletCommand.h"
#include "shared/IFx.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/SpawnBulletModel.h"
#include "shared/SpawnDamageFxModel.h"
#include "support/TestContext.h"

namespace player::testing {

// Every call to ApplyDamage or ApplyEffect is recorded, but hitPoints, damageTaken and luckyShots
// change only while the enemy is alive. The fields are public so that a test can set a state
// directly, such as dead = true without a killing hit.
class TestEnemy : public platform::core::Component, public campaign::IEnemy {
 public:
  struct Hit {
    float amount;
    // Kept as the pointer that was passed, so a test can check by identity which transform the
    // damage was said to come from. If that transform moves later, the record sees the new place.
    platform::core::Transform* position;
    shared::DamageSourceType source;
  };
  struct Effect {
    shared::DamageEffectType type;
    float amount, duration;
  };

  // Enough for a long run of ordinary hits: 83 hits of 12 leave 4 points, and the 84th kills.
  float hitPoints = 1000;
  bool dead = false, attacking = true, attackingCamp = true, invisible = false;
  std::vector<Hit> hits;  // also those ignored because the enemy was dead
  float damageTaken = 0;  // only what counted
  std::vector<Effect> effects;
  int luckyShots = 0;
  std::string calls;  // 'D' for each ApplyDamage, 'E' for each ApplyEffect, in order

  bool IsDead() const override { return dead; }
  bool IsAttacking() const override { return attacking; }
  bool IsAttackingCamp() const override { return attackingCamp; }
  bool IsInited() const override { return true; }
  bool IsInvisible() const override { return invisible; }
  platform::core::Transform& EnemyTransform() const override { return transform(); }
  double SplinePosition() const override { return 0; }
  void SetAsAttacker() override { attacking = true; }
  void AttackPlayer() override {}
  void StartFollowPlayer(platform::core::Transform&) override {}
  void StartAttackCamp(const glm::vec3&, float, float, bool) override {}
  void StartProtectFlag(const glm::vec3&) override {}
  // The hit is recorded before the dead check, so a hit on a dead enemy shows up in hits and calls
  // but alters no totals. From 1000 points, two hits of 400 leave 200; a third brings it to -200
  // and sets dead.
  void ApplyDamage(float amount, platform::core::Transform* position, shared::DamageSourceType source) override {
    hits.push_back({amount, position, source});
    calls += 'D';
    if (dead) return;
    // The lucky amount has to arrive exactly as FLT_MAX. Half of it would still kill but would
    // count as an ordinary hit.
    if (amount >= FLT_MAX) ++luckyShots;
    damageTaken += amount;
    hitPoints -= amount;
    if (hitPoints <= 0) dead = true;
  }
  // There is no dead check here: effects on a dead enemy are recorded like those on a living one,
  // and the letter in calls shows whether the effect came before or after the damage.
  void ApplyEffect(shared::DamageEffectType type, float amount, float duration) override {
    effects.push_back({type, amount, duration});
    calls += 'E';
  }
  void ProcessPlayerBaseReached() override {}
  void InitFromFakeEnemy(campaign::FakeEnemy&) override {}
  void Reset() override {}
};

struct BulletTestScene {
  static constexpr float kFrame = 1.f / 60.f;

  // Steps depend on each other: the containers go into the options before the context binds them,
  // the context starts before anything is fetched from its injector, and the pools are initialised
  // before a bullet can be taken or fired.
  BulletTestScene() : registry(app::GameComponentRegistry()), loader(world, registry, GAME_CONTENT_DIR) {
    // The quiet flag is static, so it would carry over into later tests if the destructor did not
    // switch it back.
    platform::core::Log::SetQuiet(true);
    routines.Install(world);
    physics.Install(world);
    world.SetFacility(&views);
    world.SetFacility(&loader);
    bulletsContainer = &world.CreateGameObject("BulletsContainer");
    fxContainer = &world.CreateGameObject("FxPoolContainer");
    camp = &world.CreateGameObject("CampBody");
    camp->transform().SetPosition({0, 0, -100});  // far from everything unless a test moves it
    auto& optionsObject = world.CreateGameObject("CommonOptions");
    options = optionsObject.AddComponent<data::CommonOptions>();
    // ActiveBullets searches this same object, so the option and the field have to name one
    // container.
    options->BulletsContainer = bulletsContainer;
    options->FxPoolContainer = fxContainer;
    options->CampBody = camp;

    // The bindings hold addresses of this scene's members and the lambdas capture this, so the
    // scene must stay at one address and the context must go before the members it refers to.
    context = std::make_unique<test_support::TestContext>(
        views, [this](platform::ioc::Injector& in, platform::ioc::MediationBinder& mediation,
                      platform::ioc::CommandBinder& commands) {
          in.BindValue(&loader);
          in.BindValue(&routines);
          in.BindValue(&physics);
          in.BindValue<data::CommonOptions>(options);
          in.Bind<data::IGameModel, data::GameModel>();
          in.Bind<shared::PrefabsManager>();
          in.Bind<BulletsPool>();
          in.Bind<FxPool>();
          in.BindSignal<shared::OnPlayerCampAttackedSignal>();
          in.BindSignal<shared::SpawnDamageFxSignal>();
          in.BindSignal<shared::SpawnBulletSignal>();
          mediation.Bind<BulletView, BulletMediator>();
          // This binding is what turns the dispatch in Fire into a launched bullet.
          commands.Bind<shared::SpawnBulletSignal, SpawnBulletCommand>(platform::ioc::CommandKind::Pooled);
        });
    EXPECT_TRUE(context->Start());
    auto& in = context->injector();
    gameModel = in.Get<data::IGameModel>();
    bulletsPool = in.Get<BulletsPool>();
    fxPool = in.Get<FxPool>();
    bulletsPool->Init();
    fxPool->Init();
    in.Get<shared::OnPlayerCampAttackedSignal>()->AddListener([this](float damage) { campDamage.push_back(damage); });
    // The model is copied on arrival, so each record keeps its own values even if the sender
    // reuses the object. Pointers inside it are copied as pointers.
    in.Get<shared::SpawnDamageFxSignal>()->AddListener(
        [this](shared::SpawnDamageFxModel* m) { damageFx.push_back(*m); });
    firePoint = &world.CreateGameObject("FirePoint");
  }

  // Tears down roughly in reverse: the context goes first because it refers to the loader,
  // routines and physics, then the world lets go of the facilities, all before the members
  // themselves are destroyed.
  ~BulletTestScene() {
    context.reset();
    world.SetFacility<platform::content::ContentLoader>(nullptr);
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    physics.Uninstall();
    routines.Uninstall();
    platform::core::Log::SetQuiet(false);
  }

  // An enemy at a position, attacking (in the game model's list) unless told otherwise.
  TestEnemy& AddEnemy(glm::vec3 position, bool inAttackingList = true) {
    auto& o = world.CreateGameObject("Enemy" + std::to_string(enemyCount++));
    o.transform().SetPosition(position);
    auto* enemy = o.AddComponent<TestEnemy>();
    // The flag decides only whether the enemy is listed in the game model. Its attacking field
    // stays true either way, so a test that needs IsAttacking to be false sets that field itself.
    if (inAttackingList) gameModel->AttackingEnemies().push_back(enemy);
    return *enemy;
  }

  // Fires one bullet through the signal, as every shooter does.
  BulletView* Fire(shared::BulletType type, glm::vec3 from, glm::vec3 forward, campaign::IEnemy* target = nullptr,
                   shared::DamageSourceType source = shared::DamageSourceType::Player, float customDamage = -1.f) {
    // One fire point serves every shot, and the model holds its address. It must be placed before
    // the dispatch, and the next Fire moves it for whoever still points to it.
    firePoint->transform().SetPosition(from);
    firePoint->transform().SetForward(forward);
    model = shared::SpawnBulletModel(type, shared::ShootFxType::PlayerShootFx, target, &firePoint->transform(), source,
                                     customDamage);
    // The signal returns no bullet, so the new one is found by comparing the active bullets before
    // and after. A recycled bullet counts as new, because it was inactive when the first list was
    // made.
    const std::vector<BulletView*> before = ActiveBullets();
    context->injector().Get<shared::SpawnBulletSignal>()->Dispatch(&model);
    for (BulletView* bullet : ActiveBullets())
      if (std::find(before.begin(), before.end(), bullet) == before.end()) return bullet;
    ADD_FAILURE() << "no bullet was launched";
    return nullptr;
  }

  // A bullet taken straight from its pool and shaped for a test, not yet launched.
  BulletView& Take(shared::BulletType type, glm::vec3 at) {
    auto* bullet = dynamic_cast<BulletView*>(bulletsPool->Take(type));
    EXPECT_NE(bullet, nullptr);
    bullet->transform().SetPosition(at);
    return *bullet;
  }

  BulletObjectPool& Pool(shared::BulletType type) { return *bulletsPool->Pool(type); }

  // Only direct children of the container are examined, so a bullet moved under another parent is
  // not found. Children without a BulletView, such as shooting effects, are skipped.
  std::vector<BulletView*> ActiveBullets() const {
    std::vector<BulletView*> out;
    for (auto& child : bulletsContainer->children())
      if (auto* view = child->GetComponent<BulletView>(); view && child->activeSelf()) out.push_back(view);
    return out;
  }

  // The step is fixed, so 60 calls simulate one second however fast the machine is.
  void Frame() { world.Frame(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until the bullet is back in its pool, at most maxFrames.
  int RunUntilReleased(BulletView& bullet, int maxFrames = 600) {
    // An inactive bullet counts as released, so one that is already inactive gives 0. The default
    // limit is 600 / 60 = 10 simulated seconds, and a result equal to maxFrames can mean that the
    // bullet is still flying.
    int n = 0;
    while (bullet.gameObject().activeSelf() && n < maxFrames) {
      Frame();
      ++n;
    }
    return n;
  }

  // Declaration order matters: the loader is built from the world and the registry, so both come
  // before it, and members are destroyed in reverse, which leaves the world until last.
  platform::core::World world;
  platform::routines::RoutineRunner routines;
  platform::physics::PhysicsWorld physics;
  platform::ioc::ViewRegistry views;
  platform::content::ComponentRegistry registry;
  platform::content::ContentLoader loader;
  platform::core::GameObject* bulletsContainer = nullptr;
  platform::core::GameObject* fxContainer = nullptr;
  platform::core::GameObject* camp = nullptr;
  platform::core::GameObject* firePoint = nullptr;
  data::CommonOptions* options = nullptr;
  std::unique_ptr<test_support::TestContext> context;
  data::IGameModel* gameModel = nullptr;
  BulletsPool* bulletsPool = nullptr;
  FxPool* fxPool = nullptr;
  // A member rather than a local, so the pointer that Fire dispatches stays valid after Fire
  // returns. The next Fire overwrites it.
  shared::SpawnBulletModel model;
  std::vector<float> campDamage;
  std::vector<shared::SpawnDamageFxModel> damageFx;
  int enemyCount = 0;
};

}  // namespace player::testing
