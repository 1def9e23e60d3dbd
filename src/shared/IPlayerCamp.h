// The camp as the game model publishes it (GameModel::PlayerCamp) to those that only need to
// know whether it still stands (the soldier ignores hits once it is destroyed), whether its pay
// spot takes coins, and its hit points. PlayerCampView implements it; the extra queries have
// neutral defaults so stand-ins need only IsDestroyed.
#pragma once

namespace shared {

class IPlayerCamp {
 public:
  virtual ~IPlayerCamp() = default;
  virtual bool IsDestroyed() const = 0;
  virtual bool IsPayAllowed() const { return true; }
  virtual float CurrentHitPoints() const { return 0; }
  virtual float MaxHitPoints() const { return 0; }
};

}  // namespace shared
