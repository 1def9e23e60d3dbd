// The countdown text's registration: the context injects its clock and routines; the offer
// widget that owns it starts and stops it.
#pragma once

#include "campaign/TimerText.h"
#include "platform/ioc/Mediator.h"

namespace campaign {

class TimerTextMediator : public platform::ioc::Mediator {
 public:
  TimerText* view = nullptr;

  void OnRegister() override {}
  void OnRemove() override { view->StopTimer(); }
};

}  // namespace campaign
