/*
 * Hits enemies directly instead of dispatching a bullet model. Each shot measures the angle
 * between the line to the target and the line to each enemy in range, collects those inside the
 * cone, then burns and damages them.
 */
#include "player/weapons/Firethrower.h"

#include <algorithm>
#include <cmath>

#include "campaign/IEnemy.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace player {

namespace {
// Degrees between two directions; 0 when either has no length.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  // An enemy standing exactly on the muzzle therefore counts as straight ahead.
  if (!(la > 0.f) || !(lb > 0.f)) return 0.f;
  // Rounding can push the cosine slightly past 1, where acos gives NaN and the enemy would fail
  // the cone test.
  const float cosine = std::clamp(glm::dot(a / la, b / lb), -1.f, 1.f);
  return glm::degrees(std::acos(cosine));
}
}  // namespace

void Firethrower::Visit(platform::content::FieldVisitor& v) {
  BaseWeapon::Visit(v);
  v.Field("burningDuration", burningDuration);
  v.Field("flameDamage", flameDamage);
  v.Field("damageRangeAngles", damageRangeAngles);
  v.Field("fireParticle", fireParticle);
}

void Firethrower::Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) {
  if (!targetEnemy) return;
  platform::core::Transform& muzzle = FirePoint();
  const glm::vec3 origin = muzzle.position();
  const glm::vec3 dir = targetEnemy->EnemyTransform().position() - origin;

  // Chosen first, hurt afterwards: a death takes the enemy out of the soldier's list.
  damagedEnemies.clear();
  // The angle is measured to either side, so 25 opens a cone 50 degrees wide. The target itself is
  // hit only if it is in this list.
  for (campaign::IEnemy* enemy : enemiesInRange)
    if (enemy && AngleBetween(dir, enemy->EnemyTransform().position() - origin) < damageRangeAngles)
      damagedEnemies.push_back(enemy);
  for (campaign::IEnemy* enemy : damagedEnemies) {
    enemy->ApplyEffect(shared::DamageEffectType::Burning, 0.f, burningDuration);
    enemy->ApplyDamage(flameDamage, &muzzle, shared::DamageSourceType::Player);
  }
  if (fireParticle) fireParticle->Play(true);
}

}  // namespace player
