// The leading enemy's edge marker: points at the attacker furthest along the road while it is
// off screen. Its mediator picks the enemy every frame.
#pragma once

#include "campaign/BaseOffscreenIndicatorView.h"

namespace campaign {

class EnemyOffscreenIndicatorView : public BaseOffscreenIndicatorView {};

}  // namespace campaign
