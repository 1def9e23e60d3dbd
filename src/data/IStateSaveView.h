// What the save reads of a campaign state's view: its id and order, its attack waves (a
// wave's object is made inactive once the wave is done) and the objects that may carry tower
// points. The state views (home and enemy-held) implement it; the home state has no waves.
#pragma once

#include <string>
#include <vector>

namespace platform::core {
class GameObject;
}

namespace data {

class IStateSaveView {
 public:
  virtual ~IStateSaveView() = default;

  virtual const std::string& Id() const = 0;
  virtual int Order() const = 0;
  virtual const std::vector<platform::core::GameObject*>& AttackWaveObjects() const = 0;
  virtual const std::vector<platform::core::GameObject*>& TowerPoints() const = 0;
  virtual const std::vector<platform::core::GameObject*>& WinShowingObjects() const = 0;
};

}  // namespace data
