// The mediator bound to FlameTowerView: the base tower mediation plus the flame tower's own
// looping sound, created once on registration and handed to the view by its id.
#pragma once

#include "player/towers/BaseTowerMediator.h"

namespace player {

class FlameTowerMediator : public BaseTowerMediator {
 public:
  void OnRegister() override;
};

}  // namespace player
