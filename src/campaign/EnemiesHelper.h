// The target choice shared by every shooter (the soldier, towers, the ally): prefer the
// nearest enemy that guards or chases, else the marcher that is furthest along the path to
// the camp. Dead, idle and invisible enemies are never chosen.
#pragma once

#include <vector>

namespace platform::core {
class Transform;
}

namespace campaign {

class IEnemy;

class EnemiesHelper {
 public:
  // The enemy to shoot at among those in range, or null. Ties keep the earlier one.
  static IEnemy* GetClosestEnemyToAttack(const std::vector<IEnemy*>& enemiesInAttackRange,
                                         const platform::core::Transform& attackerPosition);
};

}  // namespace campaign
