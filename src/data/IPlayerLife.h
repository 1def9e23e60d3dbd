// Whether the player character is dead, as the save asks it of the player's object
// (CommonOptions::PlayerObject). The player character's view implements it.
#pragma once

namespace data {

class IPlayerLife {
 public:
  virtual ~IPlayerLife() = default;
  virtual bool IsDead() const = 0;
};

}  // namespace data
