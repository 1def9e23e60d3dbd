// Keeps a balance counter on its currency's balance, and hides HUD counters while the shop
// is open.
#pragma once

#include "economy/CurrencyAmountTextView.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
struct HideShopPopupSignal;
struct OnCurrencyAmountUpdatedSignal;
struct ShowShopPopupSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace economy {

class CurrencyManager;

class CurrencyAmountTextMediator : public platform::ioc::MediatorOf<CurrencyAmountTextView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void Refresh();

  CurrencyManager* currencyManager = nullptr;
  shared::OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdated = nullptr;
  shared::ShowShopPopupSignal* showShopPopup = nullptr;
  shared::HideShopPopupSignal* hideShopPopup = nullptr;
};

}  // namespace economy
