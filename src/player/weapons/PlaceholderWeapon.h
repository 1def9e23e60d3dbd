// A stand-in weapon until the real weapon templates exist: it reads its rate and range from
// the weapon's level table like any weapon, and each shot hits the target at once (a hitscan
// with the level's damage) while a short tracer line and a muzzle flash show it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "player/weapons/IWeapon.h"
#include "shared/SharedEnums.h"

namespace platform::anim {
class ParticleEffect;
}
namespace data {
class WeaponInfo;
}

namespace player {

class PlaceholderWeapon : public platform::core::Component, public IWeapon {
 public:
  // Designer fields: the muzzle (start and forward of the shots), the tracer (a unit-length
  // line along its +Z, scaled to the target's distance), the flash, and how long a tracer shows.
  platform::core::GameObject* firePoint = nullptr;
  platform::core::GameObject* tracer = nullptr;
  platform::anim::ParticleEffect* muzzleFlash = nullptr;
  float tracerTime = 0.05f;

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  void Init(const data::WeaponInfo& info, shared::SpawnBulletSignal* spawnBulletSignal,
            platform::core::Transform* aimingReference) override;
  void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) override;
  void UpdateStats(int currentWeaponLevel) override;
  float GetAttackRange(int currentWeaponLevel) const override;
  float ReloadTime() const override { return reloadTime; }
  platform::core::GameObject& WeaponObject() override { return gameObject(); }

  const data::WeaponInfo* Info() const { return info; }
  int ShotsFired() const { return shotsFired; }

  // The first stat of that type at a level of the weapon; 0 when the level or stat is missing.
  static float StatOf(const data::WeaponInfo& info, int level, shared::WeaponStatType type);

 private:
  const data::WeaponInfo* info = nullptr;
  platform::core::Transform* aimingReference = nullptr;
  float reloadTime = 0;
  float damage = 0;
  float tracerHideTime = -1;
  int shotsFired = 0;
};

}  // namespace player
