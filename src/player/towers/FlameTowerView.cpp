/*
 * Damages and ignites the enemies inside the gun's cone on each reload, and keeps the flame's
 * particles and sound in step with the shots. playingSound links the two halves: ProcessShoot
 * raises it with a shot, and Update, after the base tower's own update, lowers it and stops both
 * effects once a shown tower has no target. damagedEnemies is refilled by each shot and means
 * nothing between shots.
 */
#include "player/towers/FlameTowerView.h"

#include <cmath>

#include "campaign/IEnemy.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shared/ISoundsService.h"

namespace player {

void FlameTowerView::Visit(platform::content::FieldVisitor& v) {
  BaseTowerView::Visit(v);
  v.Field("burningDuration", burningDuration);
  v.Field("flameDamage", flameDamage);
  v.Field("damageRangeAngles", damageRangeAngles);
  v.Field("fireParticle", fireParticle);
}

void FlameTowerView::Update() {
  TowerUpdate(world().time().deltaTime);
  if (isShown && playingSound && !targetEnemy) {
    playingSound = false;
    if (fireParticle) fireParticle->Stop();
    if (soundsManager && SoundId >= 0) soundsManager->StopById(SoundId);
  }
}

void FlameTowerView::ProcessShoot() {
  const float now = Now();
  if (!(reloadTime < now - lastShootTime)) return;
  const platform::core::Transform& g = GunTransform();
  const glm::vec3 forward = glm::normalize(g.forward());
  damagedEnemies.clear();
  for (campaign::IEnemy* enemy : enemiesInAttackRange) {
    glm::vec3 d = enemy->EnemyTransform().position() - g.position();
    // An enemy at the gun's own position has no direction to normalize, so it counts as hit.
    if (glm::length(d) < 1e-5f) {
      damagedEnemies.push_back(enemy);
      continue;
    }
    // Rounding can push the dot of two unit vectors just past 1, where acos gives NaN; the
    // comparison below would then fail and spare an enemy straight ahead.
    const float cosAngle = glm::clamp(glm::dot(forward, glm::normalize(d)), -1.f, 1.f);
    if (glm::degrees(std::acos(cosAngle)) < damageRangeAngles) damagedEnemies.push_back(enemy);
  }
  // A hit may kill an enemy and change the list: hurt a copy.
  platform::core::Transform* from = firePoint ? &firePoint->transform() : &transform();
  for (campaign::IEnemy* enemy : damagedEnemies) {
    enemy->ApplyDamage(flameDamage, from, shared::DamageSourceType::Tower);
    enemy->ApplyEffect(shared::DamageEffectType::Burning, 0.f, burningDuration);
  }
  lastShootTime = now;
  ++shotsFired;
  if (fireParticle && !playingSound) fireParticle->Play();
  if (soundsManager && SoundId >= 0) soundsManager->PlayById(SoundId);
  playingSound = true;
}

// Counts one enemy and leaves the burning effect out: 10 damage every 0.5 seconds gives 20.
float FlameTowerView::GetDPS(shared::PrefabsManager&) { return reloadTime > 0 ? flameDamage / reloadTime : 0.f; }

void FlameTowerView::InitStatsValuesFromPrefab(float& damage, float& fireRate, shared::PrefabsManager&) {
  damage = flameDamage;
  fireRate = reloadTime > 0 ? 1.f / reloadTime : 0.f;
}

}  // namespace player
