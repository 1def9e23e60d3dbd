// A spraying gun: each shot is one straight bullet along a random one of its spread
// directions (the children of directionsContainer, turned with the soldier's aim), not aimed
// at the target.
#pragma once

#include <vector>

#include "player/weapons/BaseWeapon.h"

namespace player {

class Minigun : public BaseWeapon {
 public:
  platform::core::GameObject* directionsContainer = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;
  void Init(const data::WeaponInfo& info, shared::SpawnBulletSignal* spawnBulletSignal,
            platform::core::Transform* aimingReference) override;
  void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) override;

  const std::vector<platform::core::Transform*>& FireDirections() const { return fireDirections; }

 private:
  std::vector<platform::core::Transform*> fireDirections;
};

}  // namespace player
