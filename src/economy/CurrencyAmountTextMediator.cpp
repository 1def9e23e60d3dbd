/*
 * Refreshes a counter whenever its own currency changes, and toggles non-shop counters with the
 * shop popup's signals.
 */
#include "economy/CurrencyAmountTextMediator.h"

#include "economy/CurrencyManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace economy {

void CurrencyAmountTextMediator::Inject(platform::ioc::Injector& in) {
  in(currencyManager);
  in(onCurrencyAmountUpdated);
  in(showShopPopup);
  in(hideShopPopup);
}

void CurrencyAmountTextMediator::OnRegister() {
  // Refresh and the listeners use view unchecked, so nothing may be connected without one.
  if (!view) return;
  connections.Listen(onCurrencyAmountUpdated, [this](shared::CurrencyType type) {
    if (type == view->type) Refresh();
  });
  connections.Listen(showShopPopup, [this] {
    if (!view->IsShopView) view->SetShown(false);
  });
  connections.Listen(hideShopPopup, [this] {
    if (!view->IsShopView) view->SetShown(true);
  });
  // Shows the current balance at once, without waiting for the next change signal.
  Refresh();
}

void CurrencyAmountTextMediator::Refresh() {
  if (currencyManager) view->SetAmount(currencyManager->GetCurrency(view->type));
}

}  // namespace economy
