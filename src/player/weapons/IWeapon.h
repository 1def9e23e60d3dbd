// The weapon slot of the soldier: the object held in a hand mount turns the soldier's decision
// to fire into shots. The view creates it from the selected weapon's template, initialises it,
// sizes its range sphere from GetAttackRange and calls Shoot when aimed and reloaded.
#pragma once

#include <vector>

namespace shared {
struct SpawnBulletSignal;
}  // namespace shared
namespace platform::core {
class GameObject;
class Transform;
}  // namespace platform::core
namespace campaign {
class IEnemy;
}
namespace data {
class WeaponInfo;
}

namespace player {

class IWeapon {
 public:
  virtual ~IWeapon() = default;

  // aimingReference: the soldier's upper body, whose forward the shots follow.
  virtual void Init(const data::WeaponInfo& info, shared::SpawnBulletSignal* spawnBulletSignal,
                    platform::core::Transform* aimingReference) = 0;
  virtual void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) = 0;
  virtual void UpdateStats(int currentWeaponLevel) = 0;
  virtual float GetAttackRange(int currentWeaponLevel) const = 0;
  // Minimum seconds between two shots at the current level.
  virtual float ReloadTime() const = 0;
  virtual platform::core::GameObject& WeaponObject() = 0;
};

}  // namespace player
