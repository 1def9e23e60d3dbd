// Every enemy of the game comes from here: one pool per EnemyType, filled on demand from the
// type's template under EnemyOptions.EnemiesPool. Barracks, states and spiders Take an enemy;
// the enemy Returns itself when its death sequence ends. Init (from the start command, before
// the campaign) makes the pools empty; an enemy taken again is Reset first.
#pragma once

#include <map>
#include <memory>

#include "campaign/EnemyObjectPool.h"
#include "shared/SharedEnums.h"

namespace shared {
class PrefabsManager;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class EnemyOptions;
}

namespace campaign {

class IEnemy;

class EnemiesPool {
 public:
  static constexpr bool collectionChecks = true;
  static constexpr int maxPoolSize = 15;
  static constexpr int defaultPoolSize = 0;

  void Inject(platform::ioc::Injector& in);
  // Creates an empty pool for every EnemyType (called again, it starts over).
  void Init();

  // An active enemy of that type, parented under EnemyOptions.EnemiesPool until the caller
  // moves it; null (error logged) before Init or when the template cannot be built.
  IEnemy* Take(shared::EnemyType type);
  // Back to the pool that handed it out: deactivated and moved under EnemyOptions.EnemiesPool
  // (destroyed when that pool already keeps maxPoolSize idle enemies). An enemy no pool
  // handed out is logged and left alone.
  void Return(IEnemy& enemy);

  // The pool of a type, or null (error logged) before Init.
  EnemyObjectPool* Pool(shared::EnemyType type);
  const std::map<shared::EnemyType, std::unique_ptr<EnemyObjectPool>>& Pools() const { return pools; }

 private:
  IEnemy* CreateEnemy(shared::EnemyType type);

  shared::PrefabsManager* prefabsManager = nullptr;
  data::EnemyOptions* enemyOptions = nullptr;
  std::map<shared::EnemyType, std::unique_ptr<EnemyObjectPool>> pools;
};

}  // namespace campaign
