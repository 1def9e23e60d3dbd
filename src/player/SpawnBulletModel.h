// A request for one shot: which bullet and muzzle flash, where it starts (the node's forward
// is the flight direction when there is no target), whom it homes on, who fired it, and a
// damage that replaces the bullet's own (negative: none). A shooter keeps one model and
// refills it for every shot; SpawnBulletCommand reads it before the dispatch returns.
#pragma once

#include "data/SharedEnums.h"

namespace platform::core {
class Transform;
}
namespace campaign {
class IEnemy;
}

namespace player {

struct SpawnBulletModel {
  campaign::IEnemy* TargetEnemy = nullptr;
  float CustomDamage = -1.f;
  platform::core::Transform* FirePosition = nullptr;
  data::BulletType BulletPrefab = data::BulletType::DefaultBullet;
  data::ShootFxType FxPrefab = data::ShootFxType::PlayerShootFx;
  data::DamageSourceType SourceType = data::DamageSourceType::Player;

  SpawnBulletModel() = default;
  SpawnBulletModel(data::BulletType bulletPrefab, data::ShootFxType fxPrefab, campaign::IEnemy* targetEnemy,
                   platform::core::Transform* firePosition, data::DamageSourceType sourceType,
                   float customDamage = -1.f)
      : TargetEnemy(targetEnemy),
        CustomDamage(customDamage),
        FirePosition(firePosition),
        BulletPrefab(bulletPrefab),
        FxPrefab(fxPrefab),
        SourceType(sourceType) {}
};

}  // namespace player
