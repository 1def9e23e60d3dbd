// The gun in the soldier's hand. It reads its rate of fire, damage and range from the
// weapon's level table and turns each shot into a SpawnBulletSignal with one reused model:
// the plain weapon fires one bullet that homes on the target (rifles, pistol, machine gun,
// the grenade and tesla guns, whose bullets splash or chain). Minigun, Shotgun, BMG and
// Firethrower override the shot.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "player/weapons/IWeapon.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnBulletModel.h"

namespace player {

class BaseWeapon : public platform::core::Component, public IWeapon {
 public:
  // Designer field: the muzzle, where bullets start and whose forward they follow.
  platform::core::GameObject* firePoint = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;

  void Init(const data::WeaponInfo& info, shared::SpawnBulletSignal* spawnBulletSignal,
            platform::core::Transform* aimingReference) override;
  void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) override;
  void UpdateStats(int currentWeaponLevel) override;
  float GetAttackRange(int currentWeaponLevel) const final;
  float ReloadTime() const final { return reloadTime; }
  platform::core::GameObject& WeaponObject() final { return gameObject(); }

  const data::WeaponInfo* Info() const { return info; }
  // The muzzle node (the weapon's own node when none is set).
  platform::core::Transform& FirePoint() const;
  const shared::SpawnBulletModel& BulletModel() const { return spawnBulletModel; }

 protected:
  // The first stat of that type at a level; 0 when the level or the stat is missing.
  float Stat(int level, shared::WeaponStatType type) const;
  void DispatchShot();

  const data::WeaponInfo* info = nullptr;
  shared::SpawnBulletSignal* spawnBulletSignal = nullptr;
  platform::core::Transform* aimingReference = nullptr;
  float reloadTime = 0;
  shared::SpawnBulletModel spawnBulletModel;
};

}  // namespace player
