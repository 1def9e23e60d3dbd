// A map region of the campaign as other subsystems see it: the home state, where the camp
// stands at first, or an enemy-held state. Its id names it on the save and the wave bar; its
// order places it in the campaign; its tower points and win-showing objects may carry towers.
#pragma once

#include <string>
#include <vector>

#include "shared/Prefabs.h"

namespace platform::core {
class GameObject;
}

namespace campaign {

class IState {
 public:
  virtual ~IState() = default;

  virtual const std::string& Id() const = 0;
  virtual int Order() const = 0;
  // Template of the camp's tower points while the camp stands in this state.
  virtual shared::Prefabs CampTowerPointType() const = 0;
  virtual const std::vector<platform::core::GameObject*>& TowerPoints() const = 0;
  // Revealed when the state is won.
  virtual const std::vector<platform::core::GameObject*>& WinShowingObjects() const = 0;
};

}  // namespace campaign
