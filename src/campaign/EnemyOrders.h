// What an enemy is doing as its orders leave it (placed, marching on the camp, guarding a
// point, chasing the soldier, untargetable for a while) and the rules of the chase, without the
// scene: only a guard takes it up, it goes on while the soldier is within attackDistance or
// unfollowDistance, and a guard that gives up goes back to the point it last guarded.
// BaseEnemyView owns one, passes it the orders and each frame's distance, and moves the body.
#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace campaign {

class EnemyOrders {
 public:
  // Marching on the camp, guarding or chasing.
  bool IsAttacking() const { return isAttacking; }
  bool IsAttackingCamp() const { return isAttackingCamp; }
  bool IsFollowingPlayer() const { return isFollowingPlayer; }
  bool IsInvisible() const { return isInvisible; }
  // The point it guards, and goes back to when it gives up a chase.
  const glm::vec3& DefencePoint() const { return defencePoint; }
  // Moving after the soldier this frame (a living enemy).
  bool IsChasing() const { return isAttacking && isFollowingPlayer; }

  void SetAsAttacker() { isAttacking = true; }
  // Along the road to the camp; untargetable at first only withInvis.
  void StartAttackCamp(bool withInvis);
  // To the point and standing there, untargetable at first.
  void StartProtectFlag(const glm::vec3& point);
  // The untargetable start is over.
  void EndInvisibility() { isInvisible = false; }

  // Takes up the chase, which makes it targetable at once. Refused (false, nothing changes)
  // while already chasing, marching on the camp (marchers keep to the road) or not attacking.
  bool StartFollowPlayer();
  // One frame of the chase with the soldier distanceToPlayer away (none: he is gone). True
  // while it goes on; it ends once he is at least attackDistance and more than
  // unfollowDistance away, and the enemy then guards DefencePoint() again.
  bool KeepFollowing(std::optional<float> distanceToPlayer, float attackDistance, float unfollowDistance);

  // Whether an order to throw itself at the soldier is obeyed: only with damage to deal.
  static bool AttacksPlayer(float playerAttackDamage);
  // The chaser's step: straight at the soldier by at most maxStep, never past him.
  static glm::vec3 ChaseStep(const glm::vec3& from, const glm::vec3& to, float maxStep);

  // Placed and idle again, for the next life of a pooled enemy (the defence point is kept).
  void Reset();

 private:
  bool isAttacking = false;
  bool isAttackingCamp = false;
  bool isFollowingPlayer = false;
  bool isInvisible = false;
  glm::vec3 defencePoint{0.f};
};

}  // namespace campaign
