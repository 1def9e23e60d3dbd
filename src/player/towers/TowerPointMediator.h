// The mediator of a state's tower point; all of its behaviour is BaseTowerPointMediator's.
#pragma once

#include "player/towers/BaseTowerPointMediator.h"

namespace player {

class TowerPointMediator : public BaseTowerPointMediator {};

}  // namespace player
