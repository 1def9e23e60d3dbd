// The pool of one bullet type: idle bullets wait deactivated under the pool's container and
// are reset when they come back. Bullet views keep a WeakRef to their pool.
#pragma once

#include "shared/ObjectPool.h"

namespace player {

class IBullet;

struct BulletPoolTraits {
  static constexpr const char* Pool = "BulletObjectPool";
  static constexpr const char* Item = "Bullet";
  static platform::core::GameObject& ObjectOf(IBullet& bullet);
  static void OnTake(IBullet&) {}
  static void OnRelease(IBullet& bullet);
};

class BulletObjectPool : public shared::ObjectPool<IBullet, BulletPoolTraits> {
 public:
  using ObjectPool::ObjectPool;
};

}  // namespace player
