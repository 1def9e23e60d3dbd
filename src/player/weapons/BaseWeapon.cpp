/*
 * Turns a weapon's level stats into a reload time and one prefilled bullet model, which every
 * plain shot sends out through the signal. Init stores only pointers, so the weapon info, signal
 * and aiming node must outlive the weapon. UpdateStats has to follow Init, and Shoot has to follow
 * both, since it adds nothing but the target and uses the signal unchecked.
 */
#include "player/weapons/BaseWeapon.h"

#include <cfloat>

#include "data/WeaponInfo.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "progression/StatsHelper.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace player {

void BaseWeapon::Visit(platform::content::FieldVisitor& v) { v.Field("firePoint", firePoint); }

void BaseWeapon::Init(const data::WeaponInfo& weaponInfo, shared::SpawnBulletSignal* signal,
                      platform::core::Transform* aimingReferenceNode) {
  info = &weaponInfo;
  spawnBulletSignal = signal;
  aimingReference = aimingReferenceNode;
}

platform::core::Transform& BaseWeapon::FirePoint() const { return firePoint ? firePoint->transform() : transform(); }

float BaseWeapon::Stat(int level, shared::WeaponStatType type) const {
  return info ? progression::StatsHelper::WeaponStatValue(*info, level, type) : 0.f;
}

void BaseWeapon::UpdateStats(int currentWeaponLevel) {
  if (!info) return;
  const float rate = Stat(currentWeaponLevel, shared::WeaponStatType::ShootingRate);
  if (rate > 0.f) {
    // Shots per second become seconds between shots: a rate of 4 gives 0.25.
    reloadTime = 1.f / rate;
  } else {
    // A level without a rate is a data error: such a weapon never fires.
    shared::Debugger::LogError("BaseWeapon -> No shooting rate for weapon: " + info->Id);
    reloadTime = FLT_MAX;
  }
  // This replaces the whole model, so the custom damage must be written after it.
  spawnBulletModel = shared::SpawnBulletModel(info->BulletType, info->ShootFxType, nullptr, &FirePoint(),
                                              shared::DamageSourceType::Player);
  spawnBulletModel.CustomDamage = Stat(currentWeaponLevel, shared::WeaponStatType::Damage);
}

float BaseWeapon::GetAttackRange(int currentWeaponLevel) const {
  return Stat(currentWeaponLevel, shared::WeaponStatType::Distance);
}

void BaseWeapon::Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>&) {
  // The same model object goes out each time, so a listener that keeps the pointer sees the next
  // shot's target.
  spawnBulletModel.TargetEnemy = targetEnemy;
  DispatchShot();
}

void BaseWeapon::DispatchShot() { spawnBulletSignal->Dispatch(&spawnBulletModel); }

}  // namespace player
