// Cost of the effect pool on the hot path of a fight: one take and return, and one damage
// effect request through its signal and command (take, stick to the target, place, timer).
#include <benchmark/benchmark.h>

#include "data/CommonOptions.h"
#include "platform/anim/RegisterAnimComponents.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "player/fx/FxPool.h"
#include "player/fx/PlayerFxComponents.h"
#include "player/fx/SpawnDamageFxCommand.h"
#include "shared/IFx.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/SpawnDamageFxModel.h"

using namespace platform;

namespace {

struct Scene {
  Scene() : loader(world, Registry(), GAME_CONTENT_DIR), binder(injector) {
    runner.Install(world);
    auto& options = world.CreateGameObject("CommonOptions");
    common = options.AddComponent<data::CommonOptions>();
    common->FxPoolContainer = &world.CreateGameObject("FxPoolContainer");
    injector.BindValue(&loader);
    injector.BindValue<data::CommonOptions>(common);
    injector.Bind<shared::PrefabsManager>();
    injector.Bind<player::FxPool>();
    fxPool = injector.Get<player::FxPool>();
    fxPool->Init();
    binder.Bind<shared::SpawnDamageFxSignal, player::SpawnDamageFxCommand>(ioc::CommandKind::Pooled);
  }
  static content::ComponentRegistry& Registry() {
    static content::ComponentRegistry registry = [] {
      content::ComponentRegistry r;
      anim::RegisterAnimComponents(r);
      player::RegisterPlayerFxComponents(r);
      return r;
    }();
    return registry;
  }

  core::World world;
  routines::RoutineRunner runner;
  content::ContentLoader loader;
  ioc::Injector injector;
  ioc::CommandBinder binder;
  data::CommonOptions* common = nullptr;
  player::FxPool* fxPool = nullptr;
};

void BM_FxTakeAndReturn(benchmark::State& state) {
  Scene scene;
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(shared::PooledFxType::EnemyDamageFx);
  pool->Release(*pool->Get());  // the first take builds the object from its template
  for (auto _ : state) {
    shared::IFx* fx = pool->Get();
    pool->Release(*fx);
    benchmark::DoNotOptimize(fx);
  }
}
BENCHMARK(BM_FxTakeAndReturn);

void BM_SpawnDamageFxSignal(benchmark::State& state) {
  Scene scene;
  auto& enemy = scene.world.CreateGameObject("Enemy");
  auto& bullet = scene.world.CreateGameObject("Bullet");
  player::FxObjectPool* pool = scene.fxPool->DefaultFxPool(shared::PooledFxType::EnemyDamageFx);
  auto* signal = scene.injector.Get<shared::SpawnDamageFxSignal>();
  shared::SpawnDamageFxModel model(shared::PooledFxType::EnemyDamageFx, &bullet.transform(), &enemy.transform(), 0.5f);
  for (auto _ : state) {
    signal->Dispatch(&model);
    // Returned at once so that the pool stays at one object; the command's timer is cancelled.
    pool->Release(*enemy.transform().GetChild(0).gameObject().GetComponent<shared::IFx>());
  }
}
BENCHMARK(BM_SpawnDamageFxSignal);

}  // namespace
