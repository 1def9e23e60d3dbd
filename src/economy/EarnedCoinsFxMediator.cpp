/*
 * Passes added-currency signals on to the label when the currency matches its own, and starts the
 * label reset and hidden until the first match.
 */
#include "economy/EarnedCoinsFxMediator.h"

#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace economy {

void EarnedCoinsFxMediator::Inject(platform::ioc::Injector& in) { in(onCurrencyAdded); }

void EarnedCoinsFxMediator::OnRegister() {
  if (!view) return;
  connections.Listen(onCurrencyAdded, [this](shared::CurrencyType type, int amount) {
    if (type == view->currencyType) view->ShowAddedCurrency(amount);
  });
  view->ResetFx();
  view->Hide();
}

}  // namespace economy
