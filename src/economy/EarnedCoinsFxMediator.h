// Shows picked-up coins of the label's currency on the floating "+N" label.
#pragma once

#include "economy/EarnedCoinsFxView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace app {
struct OnCurrencyAddedSignal;
}

namespace economy {

class EarnedCoinsFxMediator : public platform::ioc::MediatorOf<EarnedCoinsFxView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  app::OnCurrencyAddedSignal* onCurrencyAdded = nullptr;
};

}  // namespace economy
