// A tower point placed in a state's scene data: everything is in BaseTowerPointView; this class
// exists so that the context binds it to its own mediator.
#pragma once

#include "player/towers/BaseTowerPointView.h"

namespace player {

class TowerPointView : public BaseTowerPointView {};

}  // namespace player
