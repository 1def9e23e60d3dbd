// A request for a hit or status effect stuck to the damaged object: which effect, what
// caused the damage (its forward direction tells the attacker's side), what was hit, and
// how far back towards the attacker the effect may land. A sender keeps one and refills it.
#pragma once

#include "shared/SharedEnums.h"

namespace platform::core {
class Transform;
}

namespace shared {

struct SpawnDamageFxModel {
  shared::PooledFxType FxType = shared::PooledFxType::EnemyDamageFx;
  platform::core::Transform* DamagePosition = nullptr;
  platform::core::Transform* DamagedObject = nullptr;
  float HitRadius = 0.f;

  SpawnDamageFxModel() = default;
  SpawnDamageFxModel(shared::PooledFxType fxType, platform::core::Transform* damagePosition,
                     platform::core::Transform* damagedObject, float hitRadius)
      : FxType(fxType), DamagePosition(damagePosition), DamagedObject(damagedObject), HitRadius(hitRadius) {}
};

}  // namespace shared
