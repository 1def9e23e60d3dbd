// Plays the flying-icon effect whenever a popup asks for it; stops sending when removed.
#pragma once

#include "economy/FlyingCurrencyView.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
struct ShowFlyingCurrencyEffectSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace economy {

class FlyingCurrencyMediator : public platform::ioc::MediatorOf<FlyingCurrencyView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  shared::ShowFlyingCurrencyEffectSignal* showFlyingCurrencyEffect = nullptr;
};

}  // namespace economy
