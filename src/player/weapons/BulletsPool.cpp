/*
 * Keeps a map from bullet type to pool and builds bullets when a pool asks for one. Init must run
 * after injection and before the first Take, because lookups never create a pool. Take and Release
 * both go through Pool, so an unknown type is logged there and then ignored.
 */
#include "player/weapons/BulletsPool.h"

#include <string>

#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "player/weapons/IBullet.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/PrefabsManager.h"

namespace player {

using shared::BulletType;

namespace {
// Declaration order of the enumeration.
constexpr BulletType kBulletTypes[] = {
    BulletType::DefaultBullet,   BulletType::CannonBullet_1,    BulletType::CannonBullet_2,
    BulletType::CannonBullet_3,  BulletType::DefaultBullet_Big, BulletType::TeslaBullet_0,
    BulletType::TeslaBullet_1,   BulletType::TeslaBullet_2,     BulletType::GrenadeBullet_0,
    BulletType::ShotgunBullet_0, BulletType::PlaneBomb_0,       BulletType::MinigunBullet_0};

std::string TypeText(BulletType type) { return std::to_string(static_cast<int>(type)); }
}  // namespace

void BulletsPool::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(commonOptions);
}

void BulletsPool::Init() {
  if (!commonOptions || !commonOptions->BulletsContainer)
    shared::Debugger::LogError("BulletsPool -> BulletsContainer is not set: bullets become scene roots");
  // Running Init again drops the old pools and starts with new ones.
  pools.clear();
  platform::core::GameObject* container = commonOptions ? commonOptions->BulletsContainer : nullptr;
  // Each factory captures this object's address, so the pools must not be used after it is moved
  // or destroyed.
  for (BulletType type : kBulletTypes)
    pools[type] = std::make_unique<BulletObjectPool>(
        std::string(shared::EnumHelper::Name(type)), [this, type] { return CreateBullet(type); }, container,
        defaultPoolSize, maxPoolSize, collectionChecks);
}

// Every failure returns null to the pool that asked, so the pool has to cope with a missing
// bullet.
IBullet* BulletsPool::CreateBullet(BulletType type) {
  if (!prefabsManager) return nullptr;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(type);
  if (!prefab) return nullptr;
  platform::core::GameObject* container = commonOptions ? commonOptions->BulletsContainer : nullptr;
  platform::core::GameObject* object =
      prefabsManager->Instantiate(prefab, container ? &container->transform() : nullptr);
  if (!object) return nullptr;
  IBullet* bullet = object->GetComponent<IBullet>();
  if (!bullet) {
    shared::Debugger::LogError("BulletsPool -> Template has no bullet component: " + prefab.path);
    // The instance already exists in the world, so it is destroyed here rather than left without
    // an owner.
    object->world().Destroy(*object);
    return nullptr;
  }
  // Reset copies the template's damage into the bullet's current damage, which starts at 0;
  // without it a first shot with no custom damage would do none.
  bullet->Reset();
  return bullet;
}

BulletObjectPool* BulletsPool::Pool(BulletType type) {
  auto it = pools.find(type);
  if (it != pools.end()) return it->second.get();
  shared::Debugger::LogError("BulletsPool -> Can't find bullet pool for type: " + TypeText(type));
  return nullptr;
}

IBullet* BulletsPool::Take(BulletType type) {
  BulletObjectPool* pool = Pool(type);
  return pool ? pool->Get() : nullptr;
}

// The type must be the one the bullet was taken by. Bullet views pass their own bulletType field,
// so a template must carry the same type it is loaded under.
void BulletsPool::Release(BulletType type, IBullet& bullet) {
  if (BulletObjectPool* pool = Pool(type)) pool->Release(bullet);
}

}  // namespace player
