// The mediator bound to FlameTowerView: the base tower mediation plus the flame tower's own
// looping sound, created once on registration and handed to the view by its id.
#pragma once

#include "player/towers/BaseTowerMediator.h"

namespace shared {
class ISoundsService;
}

namespace player {

class FlameTowerMediator : public BaseTowerMediator {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  shared::ISoundsService* soundsManager = nullptr;
};

}  // namespace player
