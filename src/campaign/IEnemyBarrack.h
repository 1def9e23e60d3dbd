// A barrack as the attack's bookkeeping sees it (GameModel.EnemySpawningBarracks): whether it
// is still spawning its wave, and where it stands in the scene (its sibling order decides
// which barrack plays next).
#pragma once

namespace platform::core {
class Transform;
}

namespace campaign {

class IEnemyBarrack {
 public:
  virtual ~IEnemyBarrack() = default;

  virtual bool IsSpawning() const = 0;
  virtual platform::core::Transform& BarrackTransform() const = 0;
};

}  // namespace campaign
