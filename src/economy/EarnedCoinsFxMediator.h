// Shows picked-up coins of the label's currency on the floating "+N" label.
#pragma once

#include "economy/EarnedCoinsFxView.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
struct OnCurrencyAddedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace economy {

class EarnedCoinsFxMediator : public platform::ioc::MediatorOf<EarnedCoinsFxView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  shared::OnCurrencyAddedSignal* onCurrencyAdded = nullptr;
};

}  // namespace economy
