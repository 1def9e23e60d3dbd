// A request for one shot: which bullet and muzzle flash, where it starts (the node's forward
// is the flight direction when there is no target), whom it homes on, who fired it, and a
// damage that replaces the bullet's own (negative: none). A shooter keeps one model and
// refills it for every shot; SpawnBulletCommand reads it before the dispatch returns.
#pragma once

#include "shared/SharedEnums.h"

namespace platform::core {
class Transform;
}
namespace campaign {
class IEnemy;
}

namespace shared {

struct SpawnBulletModel {
  campaign::IEnemy* TargetEnemy = nullptr;
  float CustomDamage = -1.f;
  platform::core::Transform* FirePosition = nullptr;
  shared::BulletType BulletPrefab = shared::BulletType::DefaultBullet;
  shared::ShootFxType FxPrefab = shared::ShootFxType::PlayerShootFx;
  shared::DamageSourceType SourceType = shared::DamageSourceType::Player;

  SpawnBulletModel() = default;
  SpawnBulletModel(shared::BulletType bulletPrefab, shared::ShootFxType fxPrefab, campaign::IEnemy* targetEnemy,
                   platform::core::Transform* firePosition, shared::DamageSourceType sourceType,
                   float customDamage = -1.f)
      : TargetEnemy(targetEnemy),
        CustomDamage(customDamage),
        FirePosition(firePosition),
        BulletPrefab(bulletPrefab),
        FxPrefab(fxPrefab),
        SourceType(sourceType) {}
};

}  // namespace shared
