// Plays the flying-icon effect whenever a popup asks for it; stops sending when removed.
#pragma once

#include "economy/FlyingCurrencyView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace app {
struct ShowFlyingCurrencyEffectSignal;
}

namespace economy {

class FlyingCurrencyMediator : public platform::ioc::MediatorOf<FlyingCurrencyView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  app::ShowFlyingCurrencyEffectSignal* showFlyingCurrencyEffect = nullptr;
};

}  // namespace economy
