/*
 * Keeps a map from enemy type to object pool and builds an enemy when a pool asks for one. Init
 * gives each pool a factory that calls CreateEnemy; Take goes through Pool to Get, and Return asks
 * the pools in turn which one owns the enemy. Injection comes before Init, which reads the
 * container from the options, and Init before Take.
 */
#include "campaign/EnemiesPool.h"

#include <string>

#include "campaign/IEnemy.h"
#include "data/EnemyOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/PrefabsManager.h"

namespace campaign {

using shared::EnemyType;

namespace {
// Declaration order of the enumeration.
constexpr EnemyType kEnemyTypes[] = {
    EnemyType::Default, EnemyType::Lvl_2,        EnemyType::Lvl_3,        EnemyType::Lvl_4,
    EnemyType::Lvl_5,   EnemyType::Spider_Lvl_1, EnemyType::Spider_Lvl_2, EnemyType::EnemiesCar_Lvl_1,
    EnemyType::Kami,    EnemyType::Heli,         EnemyType::Plane};
}  // namespace

void EnemiesPool::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(enemyOptions);
}

void EnemiesPool::Init() {
  platform::core::GameObject* container = enemyOptions ? enemyOptions->EnemiesPool : nullptr;
  if (!container)
    shared::Debugger::LogError("EnemiesPool -> EnemiesPool container is not set: idle enemies become scene roots");
  // Destroys the earlier pool objects, so a pointer kept from Pool() dangles after a second Init.
  pools.clear();
  // A type missing from kEnemyTypes gets no pool, and Take then returns null for it. The factory
  // captures this, so the EnemiesPool must stay at its address after Init.
  for (EnemyType type : kEnemyTypes)
    pools[type] = std::make_unique<EnemyObjectPool>(
        std::string(shared::EnumHelper::Name(type)), [this, type] { return CreateEnemy(type); }, container,
        defaultPoolSize, maxPoolSize, collectionChecks);
}

IEnemy* EnemiesPool::CreateEnemy(EnemyType type) {
  if (!prefabsManager) return nullptr;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(type);
  if (!prefab) return nullptr;
  platform::core::GameObject* container = enemyOptions ? enemyOptions->EnemiesPool : nullptr;
  platform::core::GameObject* object =
      prefabsManager->Instantiate(prefab, container ? &container->transform() : nullptr);
  if (!object) return nullptr;
  IEnemy* enemy = object->GetComponent<IEnemy>();
  // An instance without an enemy component is destroyed, so it does not linger under the
  // container, and the caller gets null.
  if (!enemy) {
    shared::Debugger::LogError("EnemiesPool -> Template has no enemy component: " + prefab.path);
    object->world().Destroy(*object);
  }
  return enemy;
}

EnemyObjectPool* EnemiesPool::Pool(EnemyType type) {
  // Uses find because operator[] would insert a null pool for an unknown type, which Return would
  // then dereference.
  auto it = pools.find(type);
  if (it != pools.end()) return it->second.get();
  shared::Debugger::LogError("EnemiesPool -> Can't find enemy pool for type: " +
                             std::to_string(static_cast<int>(type)));
  return nullptr;
}

IEnemy* EnemiesPool::Take(EnemyType type) {
  EnemyObjectPool* pool = Pool(type);
  return pool ? pool->Get() : nullptr;
}

void EnemiesPool::Return(IEnemy& enemy) {
  for (auto& [type, pool] : pools) {
    // Ownership decides, not the enemy's type, so the caller need not know which pool it came
    // from.
    if (pool->Owns(enemy)) {
      pool->Release(enemy);
      return;
    }
  }
  shared::Debugger::LogError("EnemiesPool -> Enemy was not taken from any pool: " +
                             enemy.EnemyTransform().gameObject().name);
}

}  // namespace campaign
