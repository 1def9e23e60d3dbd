/*
 * Hits the target directly, with no bullet in flight. UpdateStats turns the level table into the
 * reload time and the damage that Shoot applies, so Init must come first and UpdateStats before
 * the first shot. Shoot also stretches a tracer to the target and notes when Update has to hide it
 * again.
 */
#include "player/weapons/PlaceholderWeapon.h"

#include "campaign/IEnemy.h"
#include "data/WeaponInfo.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shared/Debugger.h"

namespace player {

void PlaceholderWeapon::Visit(platform::content::FieldVisitor& v) {
  v.Field("firePoint", firePoint);
  v.Field("tracer", tracer);
  v.Field("muzzleFlash", muzzleFlash);
  v.Field("tracerTime", tracerTime);
}

void PlaceholderWeapon::Awake() {
  if (tracer) tracer->SetActive(false);
}

void PlaceholderWeapon::Update() {
  // A negative tracerHideTime means that no tracer is waiting to be hidden. A new shot before the
  // deadline moves it forward, so the line stays visible through fast fire.
  if (tracer && tracerHideTime >= 0.f && time().time >= tracerHideTime) {
    tracer->SetActive(false);
    tracerHideTime = -1.f;
  }
}

void PlaceholderWeapon::Init(const data::WeaponInfo& weaponInfo, shared::SpawnBulletSignal*,
                             platform::core::Transform* aimingReferenceNode) {
  info = &weaponInfo;
  aimingReference = aimingReferenceNode;
}

float PlaceholderWeapon::StatOf(const data::WeaponInfo& weaponInfo, int level, shared::WeaponStatType type) {
  // Levels are 0-based: with three entries, 0 to 2 are read and anything else yields 0.
  if (level < 0 || level >= static_cast<int>(weaponInfo.Levels.size())) return 0.f;
  for (const auto& stat : weaponInfo.Levels[static_cast<size_t>(level)].WeaponStats)
    if (stat.Type == type) return stat.Value;
  return 0.f;
}

void PlaceholderWeapon::UpdateStats(int currentWeaponLevel) {
  if (!info) return;
  const float rate = StatOf(*info, currentWeaponLevel, shared::WeaponStatType::ShootingRate);
  if (rate <= 0.f) shared::Debugger::LogError("PlaceholderWeapon -> No shooting rate for weapon: " + info->Id);
  // The stat counts shots per second, so a rate of 4 gives 0.25 seconds. The zero case avoids a
  // division by zero.
  reloadTime = rate > 0.f ? 1.f / rate : 0.f;
  damage = StatOf(*info, currentWeaponLevel, shared::WeaponStatType::Damage);
}

float PlaceholderWeapon::GetAttackRange(int currentWeaponLevel) const {
  return info ? StatOf(*info, currentWeaponLevel, shared::WeaponStatType::Distance) : 0.f;
}

void PlaceholderWeapon::Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>&) {
  ++shotsFired;
  platform::core::Transform& muzzle = firePoint ? firePoint->transform() : transform();
  if (muzzleFlash) muzzleFlash->Play();
  // Without a target the shot still counts and flashes, but draws no tracer and deals no damage.
  if (!targetEnemy) return;

  glm::vec3 end = targetEnemy->EnemyTransform().position();
  // Aim at the muzzle's height: enemies stand on their feet, the line should not dive.
  end.y = muzzle.position().y;
  if (tracer) {
    const glm::vec3 start = muzzle.position();
    const float distance = glm::length(end - start);
    auto& t = tracer->transform();
    tracer->SetActive(true);
    t.SetPosition(start);
    t.SetForward(end - start);
    const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.f);
    // The parent's scale multiplies the local one, so it is divided out: a distance of 6 under a
    // parent scaled by 2 needs a local z of 3.
    t.SetLocalScale({1.f, 1.f, parentScale.z > 0.f ? distance / parentScale.z : distance});
    tracerHideTime = time().time + tracerTime;
  }
  targetEnemy->ApplyDamage(damage, &muzzle, shared::DamageSourceType::Player);
}

}  // namespace player
