/*
 * Tells the shared pool template how to reach an enemy's game object and when to reset it.
 */
#include "campaign/EnemyObjectPool.h"

#include "campaign/IEnemy.h"
#include "platform/core/Transform.h"

namespace campaign {

platform::core::GameObject& EnemyPoolTraits::ObjectOf(IEnemy& enemy) { return enemy.EnemyTransform().gameObject(); }

void EnemyPoolTraits::OnTake(IEnemy& enemy) {
  if (enemy.IsInited()) enemy.Reset();
}

}  // namespace campaign
