// The camp as the game model publishes it (GameModel::PlayerCamp) to those that only need to
// know whether it still stands: the soldier ignores hits once it is destroyed. The camp's
// view implements it and may add what its users need.
#pragma once

namespace player {

class IPlayerCamp {
 public:
  virtual ~IPlayerCamp() = default;
  virtual bool IsDestroyed() const = 0;
};

}  // namespace player
