// The idle and handed-out enemies of one EnemyType. A reused enemy is reset as it is taken
// (a fresh one is reset by its own initialisation); idle ones wait deactivated under the
// pool's container.
#pragma once

#include "shared/ObjectPool.h"

namespace campaign {

class IEnemy;

struct EnemyPoolTraits {
  static constexpr const char* Pool = "EnemyObjectPool";
  static constexpr const char* Item = "Enemy";
  static platform::core::GameObject& ObjectOf(IEnemy& enemy);
  static void OnTake(IEnemy& enemy);
  static void OnRelease(IEnemy&) {}
};

class EnemyObjectPool : public shared::ObjectPool<IEnemy, EnemyPoolTraits> {
 public:
  using ObjectPool::ObjectPool;
};

}  // namespace campaign
