// The mediator bound to TowerView: the base tower mediation, nothing more.
#pragma once

#include "player/towers/BaseTowerMediator.h"

namespace player {

class TowerMediator : public BaseTowerMediator {};

}  // namespace player
