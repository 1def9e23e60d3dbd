// An enemy as the rest of the game drives it: barracks and states start its march or its
// guard, the soldier orders it to follow or to attack, weapons, bullets and towers read its
// state to choose a target and hurt it. Every enemy view (plain, spider, plane) implements
// it; the members are in slot order. The enemy behaviour code gives the full meaning of each
// operation; the notes here are what callers may rely on.
#pragma once

#include <glm/vec3.hpp>

#include "shared/SharedEnums.h"

namespace platform::core {
class Transform;
}

namespace campaign {

class FakeEnemy;

class IEnemy {
 public:
  virtual ~IEnemy() = default;

  virtual bool IsDead() const = 0;
  // Marching on the camp, guarding the flag or chasing the soldier.
  virtual bool IsAttacking() const = 0;
  // Marching along the enemy path towards the camp.
  virtual bool IsAttackingCamp() const = 0;
  virtual bool IsInited() const = 0;
  // Untargetable for a while after it starts guarding or marching with invisibility.
  virtual bool IsInvisible() const = 0;
  virtual platform::core::Transform& EnemyTransform() const = 0;
  // Percent along the enemy path (larger is nearer the camp); the lowest double value when
  // the enemy is not on the path.
  virtual double SplinePosition() const = 0;

  virtual void SetAsAttacker() = 0;
  // Throws itself at the soldier (ignored when dead or when it deals no damage to him).
  virtual void AttackPlayer() = 0;
  // Starts chasing the soldier; ignored while already chasing, marching on the camp or idle.
  virtual void StartFollowPlayer(platform::core::Transform& playerTransform) = 0;
  virtual void StartAttackCamp(const glm::vec3& attackPoint, float splineOffsetX, float delay, bool withInvis) = 0;
  virtual void StartProtectFlag(const glm::vec3& defencePoint) = 0;
  // position: what hit it (its forward gives the side the hit came from).
  virtual void ApplyDamage(float amount, platform::core::Transform* position, shared::DamageSourceType sourceType) = 0;
  virtual void ApplyEffect(shared::DamageEffectType type, float amount, float duration) = 0;
  // The camp's trigger caught it.
  virtual void ProcessPlayerBaseReached() = 0;
  virtual void InitFromFakeEnemy(FakeEnemy& fakeEnemy) = 0;
  // Back to its start values when taken again from the pool.
  virtual void Reset() = 0;
};

}  // namespace campaign
