/*
 * Holds the orders as flags and leaves all movement to the caller. A chase is laid over guarding:
 * it keeps isAttacking and defencePoint, so clearing isFollowingPlayer is enough to return to the
 * guard.
 */
#include "campaign/EnemyOrders.h"

#include <limits>

namespace campaign {

void EnemyOrders::StartAttackCamp(bool withInvis) {
  isAttacking = true;
  isAttackingCamp = true;
  isInvisible = withInvis;
}

void EnemyOrders::StartProtectFlag(const glm::vec3& point) {
  isAttacking = true;
  isAttackingCamp = false;
  isInvisible = true;
  defencePoint = point;
}

bool EnemyOrders::StartFollowPlayer() {
  if (isFollowingPlayer || isAttackingCamp || !isAttacking) return false;
  isInvisible = false;
  isFollowingPlayer = true;
  return true;
}

bool EnemyOrders::KeepFollowing(std::optional<float> distanceToPlayer, float attackDistance, float unfollowDistance) {
  if (!isFollowingPlayer) return false;
  if (distanceToPlayer) {
    const float d = *distanceToPlayer;
    // Both limits must be passed. With attackDistance 2 and unfollowDistance 10, the chase goes on
    // at 8 and ends at 11.
    if (!(d >= attackDistance && d > unfollowDistance)) return true;
  }
  isFollowingPlayer = false;
  return false;
}

bool EnemyOrders::AttacksPlayer(float playerAttackDamage) {
  // "Zero or less", as the designers' numbers mean it.
  return playerAttackDamage > std::numeric_limits<float>::denorm_min();
}

glm::vec3 EnemyOrders::ChaseStep(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Returning the target itself avoids overshooting, and the tiny-length test avoids dividing by
  // nearly zero.
  if (length <= maxStep || length < 1e-6f) return to;
  return from + d / length * maxStep;
}

void EnemyOrders::Reset() {
  isAttacking = false;
  isAttackingCamp = false;
  isFollowingPlayer = false;
  isInvisible = false;
}

}  // namespace campaign
