// The mediator of a camp tower point; all of its behaviour is BaseTowerPointMediator's.
#pragma once

#include "player/towers/BaseTowerPointMediator.h"

namespace player {

class CampTowerPointMediator : public BaseTowerPointMediator {};

}  // namespace player
