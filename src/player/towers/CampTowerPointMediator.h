// The mediator of a camp tower point: BaseTowerPointMediator's behaviour, with the camp's own
// ids. The camp spawns its points after a state's own ones, at every stop it makes, and spawns
// them all again at each start; "Camp_<state order>_<slot>" (the slot counts the camp points
// before this one in the same parent) names the same point in every game, whatever the state's
// own points are.
#pragma once

#include "player/towers/BaseTowerPointMediator.h"

namespace player {

class CampTowerPointMediator : public BaseTowerPointMediator {
 protected:
  std::string PointId(int stateOrder) const override;
  // Earlier saves kept camp points under the state's order and their index among all siblings.
  std::string FormerPointId(int stateOrder) const override;
};

}  // namespace player
