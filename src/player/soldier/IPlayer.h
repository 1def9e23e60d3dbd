// The soldier as every other part of the game reaches it (the camp and tower points take coins
// from its pay point, enemies chase its node, the ally and the save ask whether it is dead).
// PlayerCharacterView implements it; CommonOptions::PlayerObject() is the object carrying it.
#pragma once

#include <vector>

#include "data/IPlayerLife.h"

namespace platform::core {
class Transform;
}
namespace campaign {
class IEnemy;
}

namespace player {

class IPlayer : public data::IPlayerLife {
 public:
  virtual float CurrentSpeed() const = 0;
  // Where paid coins start their flight.
  virtual platform::core::Transform* PayPoint() const = 0;
  // The soldier's scene node.
  virtual platform::core::Transform& PlayerTransform() const = 0;
  // Enemies inside the weapon's range, in the order they came in (duplicates possible).
  virtual const std::vector<campaign::IEnemy*>& EnemiesInAttackRange() const = 0;
};

}  // namespace player
