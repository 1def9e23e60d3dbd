/*
 * Picks a target in two passes over the same list: the first compares distances of enemies not
 * attacking the camp, the second runs if that found none and compares path progress.
 */
#include "campaign/EnemiesHelper.h"

#include <glm/glm.hpp>

#include "campaign/IEnemy.h"
#include "platform/core/Transform.h"

namespace campaign {

IEnemy* EnemiesHelper::GetClosestEnemyToAttack(const std::vector<IEnemy*>& enemiesInAttackRange,
                                               const platform::core::Transform& attackerPosition) {
  const glm::vec3 from = attackerPosition.position();
  IEnemy* closest = nullptr;
  float closestDistance = 0.f;
  for (IEnemy* enemy : enemiesInAttackRange) {
    if (!enemy || enemy->IsDead() || !enemy->IsAttacking() || enemy->IsAttackingCamp() || enemy->IsInvisible())
      continue;
    const float d = glm::distance(enemy->EnemyTransform().position(), from);
    if (!closest || d < closestDistance) {
      closest = enemy;
      closestDistance = d;
    }
  }
  if (closest) return closest;

  // Nobody near threatens the shooter: take the marcher that endangers the camp most.
  IEnemy* furthest = nullptr;
  // The 0.0 is no floor: the first candidate is taken even at a negative position. With 0.2, 0.7,
  // 0.7 the second wins.
  double furthestPosition = 0.0;
  for (IEnemy* enemy : enemiesInAttackRange) {
    // No camp test here: a candidate that is not attacking the camp would have ended the search
    // above.
    if (!enemy || enemy->IsDead() || !enemy->IsAttacking() || enemy->IsInvisible()) continue;
    const double p = enemy->SplinePosition();
    if (!furthest || p > furthestPosition) {
      furthest = enemy;
      furthestPosition = p;
    }
  }
  return furthest;
}

}  // namespace campaign
