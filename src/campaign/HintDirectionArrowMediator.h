// Shows the hint arrow at whatever SetHintDirectionSignal names (the flag, the camp, a
// tutorial target) and hides it when the signal carries none.
#pragma once

#include "campaign/HintDirectionArrowView.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
struct SetHintDirectionSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace campaign {

class HintDirectionArrowMediator : public platform::ioc::MediatorOf<HintDirectionArrowView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  shared::SetHintDirectionSignal* setHintDirectionSignal = nullptr;
};

}  // namespace campaign
