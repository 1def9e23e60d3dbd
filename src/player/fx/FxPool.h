// The effect pools of one context: one pool per muzzle effect type (taken by the bullet
// spawner) and one per hit and status effect type (taken by SpawnDamageFxCommand). Pools
// are made empty by Init and fill up on demand; objects are built from the type's template
// under CommonOptions.FxPoolContainer.
#pragma once

#include <map>
#include <memory>

#include "player/fx/FxObjectPool.h"
#include "shared/SharedEnums.h"

namespace shared {
class PrefabsManager;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class CommonOptions;
}

namespace player {

class FxPool {
 public:
  static constexpr bool collectionChecks = true;
  static constexpr int maxShootPoolSize = 30;
  static constexpr int maxCommonFxPoolSize = 15;
  static constexpr int defaultPoolSize = 0;

  void Inject(platform::ioc::Injector& in);
  // Creates every pool (muzzle pools first); called once by the start command.
  void Init();

  // The pool of a type, or null (error logged) before Init.
  FxObjectPool* DefaultFxPool(shared::PooledFxType type);
  FxObjectPool* ShootFxPool(shared::ShootFxType type);
  // Shorthands for taking from those pools; null when the pool or its template is missing.
  shared::IFx* Take(shared::PooledFxType type);
  shared::IFx* Take(shared::ShootFxType type);

  const std::map<shared::PooledFxType, std::unique_ptr<FxObjectPool>>& DefaultFxPools() const { return defaultFxPools; }
  const std::map<shared::ShootFxType, std::unique_ptr<FxObjectPool>>& ShootFxPools() const { return shootFxPools; }

 private:
  template <class E>
  std::unique_ptr<FxObjectPool> MakePool(E type, int maxSize);
  shared::IFx* CreateFx(const std::string& path);

  shared::PrefabsManager* prefabsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  std::map<shared::PooledFxType, std::unique_ptr<FxObjectPool>> defaultFxPools;
  std::map<shared::ShootFxType, std::unique_ptr<FxObjectPool>> shootFxPools;
};

}  // namespace player
