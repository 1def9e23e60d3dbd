// A pooled projectile as its spawner and its pool see it: launched at an enemy (homing) or
// along a direction, given a damage override, and reset when it goes back to the pool.
// BulletView implements it; towers read the effect values for their information panel.
#pragma once

#include <glm/vec3.hpp>

#include "shared/SharedEnums.h"

namespace platform::core {
class GameObject;
}
namespace campaign {
class IEnemy;
}

namespace player {

class IBullet {
 public:
  virtual ~IBullet() = default;

  // The bullet's scene object.
  virtual platform::core::GameObject& BulletObject() = 0;
  virtual shared::DamageSourceType SourceType() const = 0;
  virtual void SetSourceType(shared::DamageSourceType sourceType) = 0;
  virtual shared::DamageEffectType DamageEffect() const = 0;
  virtual float EffectAmount() const = 0;
  virtual float EffectDuration() const = 0;
  virtual float AppliedDamage() const = 0;
  virtual int TargetsInSequence() const = 0;
  virtual void ShootToDirection(const glm::vec3& direction) = 0;
  virtual void ShootToTarget(campaign::IEnemy* target) = 0;
  virtual void SetCustomDamage(float damage) = 0;
  // No target, the bullet's own damage, no chain history, no trail.
  virtual void Reset() = 0;
};

}  // namespace player
