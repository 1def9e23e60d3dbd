// The bullet pools of one context, one per bullet type, made empty by Init (from the start
// command) and filled on demand: a bullet is built from its type's template under
// CommonOptions.BulletsContainer and lives there, active while in flight, until the pool
// destroys it for being one too many.
#pragma once

#include <map>
#include <memory>

#include "player/weapons/BulletObjectPool.h"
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

class IBullet;

class BulletsPool {
 public:
  static constexpr bool collectionChecks = true;
  static constexpr int maxPoolSize = 60;
  static constexpr int defaultPoolSize = 0;

  void Inject(platform::ioc::Injector& in);
  // Creates one pool per bullet type, in declaration order; called once by the start command.
  void Init();

  // The pool of a type, or null (error logged) before Init.
  BulletObjectPool* Pool(shared::BulletType type);
  // An active bullet of the type; null when the pool or its template is missing.
  IBullet* Take(shared::BulletType type);
  void Release(shared::BulletType type, IBullet& bullet);

  const std::map<shared::BulletType, std::unique_ptr<BulletObjectPool>>& Pools() const { return pools; }

 private:
  IBullet* CreateBullet(shared::BulletType type);

  shared::PrefabsManager* prefabsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  std::map<shared::BulletType, std::unique_ptr<BulletObjectPool>> pools;
};

}  // namespace player
