// The plain enemy: soldiers of every level, the car, the kamikaze and the helicopter (spiders
// and the plane have views of their own). Everything it does is
// BaseEnemyView's; it exists so that templates and the mediation table can name it.
#pragma once

#include "campaign/BaseEnemyView.h"

namespace campaign {

class EnemyView : public BaseEnemyView {};

}  // namespace campaign
