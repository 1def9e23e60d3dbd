/*
 * Keeps one object pool per effect type, in separate maps for shoot effects and common ones, and
 * hands out effects by type. Init fills both maps, so it has to run after Inject and before the
 * first lookup. The pools build their effects through CreateFx, which loads a template by path and
 * instantiates it under the shared container.
 */
#include "player/FxPool.h"

#include <string>

#include "app/Debugger.h"
#include "app/EnumHelper.h"
#include "app/PrefabsManager.h"
#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "player/IFx.h"

namespace player {

using data::PooledFxType;
using data::ShootFxType;

namespace {
// Declaration order of the two enumerations.
constexpr ShootFxType kShootFxTypes[] = {ShootFxType::PlayerShootFx,  ShootFxType::CannonShootFx_1,
                                         ShootFxType::CannonShootFx_2, ShootFxType::TeslaShootFx_0,
                                         ShootFxType::GrenadeShootFx_0, ShootFxType::ShotgunShootFx_0};
// Init makes pools just for the types listed, so a new enumerator must be added here too;
// otherwise its lookup logs an error and returns null.
constexpr PooledFxType kPooledFxTypes[] = {PooledFxType::EarnCoinFx,        PooledFxType::EnemyDamageFx,
                                           PooledFxType::EnemyBurnFx,       PooledFxType::EnemySlowingFx,
                                           PooledFxType::SplashExplosionFx, PooledFxType::EnemyHitExplosionFx};
}  // namespace

void FxPool::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(commonOptions);
}

// Running this again destroys the previous pools, so pool pointers obtained earlier must not be
// used afterwards. A missing container is only logged, and the pools are still made.
void FxPool::Init() {
  if (!commonOptions || !commonOptions->FxPoolContainer)
    app::Debugger::LogError("FxPool -> FxPoolContainer is not set: pooled effects become scene roots");
  shootFxPools_.clear();
  defaultFxPools_.clear();
  for (ShootFxType type : kShootFxTypes) shootFxPools_[type] = MakePool(type, maxShootPoolSize);
  for (PooledFxType type : kPooledFxTypes) defaultFxPools_[type] = MakePool(type, maxCommonFxPoolSize);
}

template <class E>
std::unique_ptr<FxObjectPool> FxPool::MakePool(E type, int maxSize) {
  const std::string path = app::PrefabsManager::PathOf(type);
  // The callback copies the path, a local that ends with this call, but holds a plain pointer to
  // this FxPool, which must therefore outlive its pools' use of it.
  return std::make_unique<FxObjectPool>(
      std::string(app::EnumHelper::Name(type)), [this, path] { return CreateFx(path); },
      commonOptions ? commonOptions->FxPoolContainer : nullptr, defaultPoolSize, maxSize, collectionChecks);
}

// Returns null when the template cannot be loaded, instantiated or used as an effect.
IFx* FxPool::CreateFx(const std::string& path) {
  if (!prefabsManager) return nullptr;
  const app::PrefabTemplate prefab = prefabsManager->LoadPrefab(path);
  if (!prefab) return nullptr;
  platform::core::GameObject* container = commonOptions ? commonOptions->FxPoolContainer : nullptr;
  platform::core::GameObject* object =
      prefabsManager->Instantiate(prefab, container ? &container->transform() : nullptr);
  if (!object) return nullptr;
  IFx* fx = object->GetComponent<IFx>();
  if (!fx) {
    app::Debugger::LogError("FxPool -> Template has no effect component: " + path);
    // Without an effect component the pool could not track this object, so it is destroyed rather
    // than left in the scene; fx is still null when returned.
    object->world().Destroy(*object);
  }
  return fx;
}

FxObjectPool* FxPool::DefaultFxPool(PooledFxType type) {
  // find leaves the map unchanged for an unknown type, where operator[] would insert an empty pool
  // pointer.
  auto it = defaultFxPools_.find(type);
  if (it != defaultFxPools_.end()) return it->second.get();
  app::Debugger::LogError("FxPool -> Can't find fx pool for type: " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

FxObjectPool* FxPool::ShootFxPool(ShootFxType type) {
  auto it = shootFxPools_.find(type);
  if (it != shootFxPools_.end()) return it->second.get();
  app::Debugger::LogError("FxPool -> Can't find shoot fx pool for type: " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

// Null means either that the type has no pool or that its pool could not supply an effect.
IFx* FxPool::Take(PooledFxType type) {
  FxObjectPool* pool = DefaultFxPool(type);
  return pool ? pool->Get() : nullptr;
}

IFx* FxPool::Take(ShootFxType type) {
  FxObjectPool* pool = ShootFxPool(type);
  return pool ? pool->Get() : nullptr;
}

}  // namespace player
