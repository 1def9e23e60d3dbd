// Keeps a balance counter on its currency's balance, and hides HUD counters while the shop
// is open.
#pragma once

#include "economy/CurrencyAmountTextView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace app {
struct OnCurrencyAmountUpdatedSignal;
struct ShowShopPopupSignal;
struct HideShopPopupSignal;
}  // namespace app

namespace economy {

class CurrencyManager;

class CurrencyAmountTextMediator : public platform::ioc::MediatorOf<CurrencyAmountTextView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void Refresh();

  CurrencyManager* currencyManager = nullptr;
  app::OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdated = nullptr;
  app::ShowShopPopupSignal* showShopPopup = nullptr;
  app::HideShopPopupSignal* hideShopPopup = nullptr;
};

}  // namespace economy
