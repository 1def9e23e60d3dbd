// Cost of bullets in a fight: one frame of steady fire (shots spawned through the signal and
// command, flights, hits on attacking enemies, returns to the pools) for a number of shots per
// frame; the pools are warm, so the frame allocates no bullet or muzzle flash.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "data/GameModel.h"
#include "platform/anim/RegisterAnimComponents.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/routines/RoutineRunner.h"
#include "player/fx/FxPool.h"
#include "player/fx/PlayerFxComponents.h"
#include "player/weapons/BulletMediator.h"
#include "player/weapons/BulletView.h"
#include "player/weapons/BulletsPool.h"
#include "player/weapons/SpawnBulletCommand.h"
#include "player/weapons/WeaponComponents.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/SpawnBulletModel.h"

using namespace platform;

namespace {

// Takes hits forever; stands on the road like a marching enemy.
class Target : public core::Component, public campaign::IEnemy {
 public:
  // These fixed answers describe a live, visible, initialised enemy that is attacking the camp,
  // and nothing that happens during the run can change them.
  bool IsDead() const override { return false; }
  bool IsAttacking() const override { return true; }
  bool IsAttackingCamp() const override { return true; }
  bool IsInited() const override { return true; }
  bool IsInvisible() const override { return false; }
  core::Transform& EnemyTransform() const override { return transform(); }
  double SplinePosition() const override { return 0; }
  void SetAsAttacker() override {}
  void AttackPlayer() override {}
  void StartFollowPlayer(core::Transform&) override {}
  void StartAttackCamp(const glm::vec3&, float, float, bool) override {}
  void StartProtectFlag(const glm::vec3&) override {}
  // No health is kept, so a hit cannot kill the target and IsDead stays false. The load is the
  // same in the last frame as in the first.
  void ApplyDamage(float, core::Transform*, shared::DamageSourceType) override {}
  void ApplyEffect(shared::DamageEffectType, float, float) override {}
  void ProcessPlayerBaseReached() override {}
  void InitFromFakeEnemy(campaign::FakeEnemy&) override {}
  void Reset() override {}
};

// Binds just the services, signals and command that a shot needs. The loader and the options are
// held by reference and not owned, so both must outlive the context.
class BenchContext : public ioc::Context {
 public:
  BenchContext(ioc::ViewRegistry& views, content::ContentLoader& loader, data::CommonOptions& options)
      : Context(&views), loader_(loader), options_(options) {}

 protected:
  // The loader and the options are bound as existing objects, while the model, the prefabs manager
  // and the pools are bound as types for the injector to supply. Scene fetches them through the
  // injector once the context has started.
  void MapBindings() override {
    auto& in = injector();
    in.BindValue(&loader_);
    in.BindValue<data::CommonOptions>(&options_);
    in.Bind<data::IGameModel, data::GameModel>();
    in.Bind<shared::PrefabsManager>();
    in.Bind<player::BulletsPool>();
    in.Bind<player::FxPool>();
    // These two signals are bound without a command here, unlike SpawnBulletSignal below, so
    // damage effects are not part of the measured work.
    in.BindSignal<shared::OnPlayerCampAttackedSignal>();
    in.BindSignal<shared::SpawnDamageFxSignal>();
    mediationBinder().Bind<player::BulletView, player::BulletMediator>();
    commandBinder().Bind<shared::SpawnBulletSignal, player::SpawnBulletCommand>(ioc::CommandKind::Pooled);
  }

 private:
  content::ContentLoader& loader_;
  data::CommonOptions& options_;
};

// Built on the first call and then shared by each later Scene. The static outlives the scenes, so
// a loader can use it for its whole life.
content::ComponentRegistry& Registry() {
  static content::ComponentRegistry registry = [] {
    content::ComponentRegistry r;
    anim::RegisterAnimComponents(r);
    physics::RegisterPhysicsComponents(r);
    render::RegisterRenderComponents(r);
    player::RegisterPlayerFxComponents(r);
    player::RegisterWeaponComponents(r);
    return r;
  }();
  return registry;
}

// The member order matters: world is declared first because loader is constructed from it, and it
// is destroyed last. The raw pointers to options, targets and firePoint refer to objects that live
// in the world.
struct Scene {
  Scene() : loader(world, Registry(), GAME_CONTENT_DIR) {
    core::Log::SetQuiet(true);
    routines.Install(world);
    physics.Install(world);
    world.SetFacility(&views);
    world.SetFacility(&loader);
    auto& optionsObject = world.CreateGameObject("CommonOptions");
    options = optionsObject.AddComponent<data::CommonOptions>();
    // Both containers are set before the context starts and the pools initialise, so set-up code
    // that reads the options finds them filled in.
    options->BulletsContainer = &world.CreateGameObject("BulletsContainer");
    options->FxPoolContainer = &world.CreateGameObject("FxPoolContainer");
    context = std::make_unique<BenchContext>(views, loader, *options);
    // Start comes before the lookups below because they rely on the bindings made in MapBindings.
    context->Start();
    auto& in = context->injector();
    in.Get<player::BulletsPool>()->Init();
    in.Get<player::FxPool>()->Init();
    signal = in.Get<shared::SpawnBulletSignal>();
    // A column of enemies down the road, 6 to 12 m ahead.
    for (int i = 0; i < 20; ++i) {
      auto& o = world.CreateGameObject("Enemy");
      // Integer division gives four rows of five. Enemy 7 gets x = 7 % 5 - 2 = 0 and z = 6 + 1 * 2
      // = 8; x runs from -2 to 2.
      o.transform().SetPosition({static_cast<float>(i % 5) - 2.f, 0, 6.f + static_cast<float>(i / 5) * 2.f});
      auto* t = o.AddComponent<Target>();
      // Each target is listed twice: in the game model, where game code looks for attackers, and
      // in targets, from which Fire picks its homing aims.
      in.Get<data::IGameModel>()->AttackingEnemies().push_back(t);
      targets.push_back(t);
    }
    firePoint = &world.CreateGameObject("FirePoint");
  }
  // Takes things down in reverse. The context goes first because it refers to the loader, the
  // options and the views; then the world's pointers to loader and views are cleared, and physics
  // and routines are uninstalled while the world still exists.
  ~Scene() {
    context.reset();
    world.SetFacility<content::ContentLoader>(nullptr);
    world.SetFacility<ioc::ViewRegistry>(nullptr);
    physics.Uninstall();
    routines.Uninstall();
  }

  // Homing shots at the enemies in turn, and straight shots down the road.
  void Fire(int shots) {
    // The shot counter is a member, so the alternation of homing and straight shots carries on
    // from one frame to the next, even with one shot per frame.
    for (int i = 0; i < shots; ++i, ++shot) {
      const bool homing = shot % 2 == 0;
      // A homing shot has an even number, so with 20 targets the index goes 0, 2, up to 18 and
      // round again: shot 22 aims at target 2. A straight shot passes a null target.
      model = shared::SpawnBulletModel(homing ? shared::BulletType::DefaultBullet : shared::BulletType::MinigunBullet_0,
                                       shared::ShootFxType::PlayerShootFx,
                                       homing ? targets[shot % targets.size()] : nullptr, &firePoint->transform(),
                                       shared::DamageSourceType::Player);
      // The same model object is overwritten for each shot and passed by address, so a receiver
      // that kept the pointer would see the data of a later shot.
      signal->Dispatch(&model);
    }
  }

  core::World world;
  routines::RoutineRunner routines;
  physics::PhysicsWorld physics;
  ioc::ViewRegistry views;
  content::ContentLoader loader;
  data::CommonOptions* options = nullptr;
  std::unique_ptr<BenchContext> context;
  shared::SpawnBulletSignal* signal = nullptr;
  std::vector<Target*> targets;
  core::GameObject* firePoint = nullptr;
  shared::SpawnBulletModel model;
  size_t shot = 0;
};

void BM_SteadyFireFrame(benchmark::State& state) {
  Scene scene;
  const int shotsPerFrame = static_cast<int>(state.range(0));
  // Warm the pools up to the steady number in flight.
  for (int i = 0; i < 120; ++i) {
    scene.Fire(shotsPerFrame);
    scene.world.Frame(1.f / 60.f);
  }
  for (auto _ : state) {
    scene.Fire(shotsPerFrame);
    scene.world.Frame(1.f / 60.f);
  }
  // Counts shots and not frames, so the rates for different arguments can be compared.
  state.SetItemsProcessed(state.iterations() * shotsPerFrame);
}
BENCHMARK(BM_SteadyFireFrame)->Arg(1)->Arg(4)->Arg(12);

}  // namespace
