/*
 * Builds one pool per listed effect type and hands out effects from it. Each pool keeps a factory
 * that loads the type's template by path and instantiates it under the shared container when the
 * pool asks for a new object. Inject must come before Init, and Init before any lookup, since the
 * pools exist only from then on.
 */
#include "player/fx/FxPool.h"

#include <string>

#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/IFx.h"
#include "shared/PrefabsManager.h"

namespace player {

using shared::PooledFxType;
using shared::ShootFxType;

namespace {
// Declaration order of the two enumerations.
constexpr ShootFxType kShootFxTypes[] = {ShootFxType::PlayerShootFx,    ShootFxType::CannonShootFx_1,
                                         ShootFxType::CannonShootFx_2,  ShootFxType::TeslaShootFx_0,
                                         ShootFxType::GrenadeShootFx_0, ShootFxType::ShotgunShootFx_0};
// A type added to either enumeration needs an entry in its array too: Init loops over these
// arrays, and a type left out gets no pool, so its lookups log an error and return null.
constexpr PooledFxType kPooledFxTypes[] = {PooledFxType::EarnCoinFx,        PooledFxType::EnemyDamageFx,
                                           PooledFxType::EnemyBurnFx,       PooledFxType::EnemySlowingFx,
                                           PooledFxType::SplashExplosionFx, PooledFxType::EnemyHitExplosionFx};
}  // namespace

void FxPool::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(commonOptions);
}

void FxPool::Init() {
  if (!commonOptions || !commonOptions->FxPoolContainer)
    shared::Debugger::LogError("FxPool -> FxPoolContainer is not set: pooled effects become scene roots");
  // Clearing destroys the pools of an earlier Init, so pool pointers obtained before a second call
  // must not be kept.
  shootFxPools.clear();
  defaultFxPools.clear();
  for (ShootFxType type : kShootFxTypes) shootFxPools[type] = MakePool(type, maxShootPoolSize);
  for (PooledFxType type : kPooledFxTypes) defaultFxPools[type] = MakePool(type, maxCommonFxPoolSize);
}

template <class E>
std::unique_ptr<FxObjectPool> FxPool::MakePool(E type, int maxSize) {
  const std::string path = shared::PrefabsManager::PathOf(type);
  // The factory captures the path by value because it outlives this call. It also captures this,
  // so the pools must not outlive their FxPool or see it move.
  return std::make_unique<FxObjectPool>(
      std::string(shared::EnumHelper::Name(type)), [this, path] { return CreateFx(path); },
      commonOptions ? commonOptions->FxPoolContainer : nullptr, defaultPoolSize, maxSize, collectionChecks);
}

// Gives null when the manager, the template, the copy or its effect component is missing.
shared::IFx* FxPool::CreateFx(const std::string& path) {
  if (!prefabsManager) return nullptr;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(path);
  if (!prefab) return nullptr;
  platform::core::GameObject* container = commonOptions ? commonOptions->FxPoolContainer : nullptr;
  platform::core::GameObject* object =
      prefabsManager->Instantiate(prefab, container ? &container->transform() : nullptr);
  if (!object) return nullptr;
  shared::IFx* fx = object->GetComponent<shared::IFx>();
  if (!fx) {
    shared::Debugger::LogError("FxPool -> Template has no effect component: " + path);
    // The copy is already in the world by now, and without an effect component no pool could hold
    // it, so it is destroyed instead of being left under the container.
    object->world().Destroy(*object);
  }
  return fx;
}

FxObjectPool* FxPool::DefaultFxPool(PooledFxType type) {
  auto it = defaultFxPools.find(type);
  if (it != defaultFxPools.end()) return it->second.get();
  shared::Debugger::LogError("FxPool -> Can't find fx pool for type: " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

FxObjectPool* FxPool::ShootFxPool(ShootFxType type) {
  auto it = shootFxPools.find(type);
  if (it != shootFxPools.end()) return it->second.get();
  shared::Debugger::LogError("FxPool -> Can't find shoot fx pool for type: " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

shared::IFx* FxPool::Take(PooledFxType type) {
  FxObjectPool* pool = DefaultFxPool(type);
  // The lookup has already logged a missing pool, so null is passed on without a second message.
  return pool ? pool->Get() : nullptr;
}

shared::IFx* FxPool::Take(ShootFxType type) {
  FxObjectPool* pool = ShootFxPool(type);
  return pool ? pool->Get() : nullptr;
}

}  // namespace player
