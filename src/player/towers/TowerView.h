// The bullet-firing tower (the cannon and tesla lines): everything it does is the base
// tower's; the class exists so that its template names it and its mediator can be bound.
#pragma once

#include "player/towers/BaseTowerView.h"

namespace player {

class TowerView : public BaseTowerView {};

}  // namespace player
