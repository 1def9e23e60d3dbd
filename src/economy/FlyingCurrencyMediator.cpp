/*
 * Hands requests for the flying-icon effect to the view with their currency, amount and starting
 * object, and stops the view's sending routines on removal so that no further icons are launched.
 */
#include "economy/FlyingCurrencyMediator.h"

#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace economy {

void FlyingCurrencyMediator::Inject(platform::ioc::Injector& in) { in(showFlyingCurrencyEffect); }

void FlyingCurrencyMediator::OnRegister() {
  if (!view) return;
  connections.Listen(showFlyingCurrencyEffect,
                     [this](shared::CurrencyType type, int amount, platform::core::GameObject* from) {
                       view->SendCurrency(type, amount, from);
                     });
}

void FlyingCurrencyMediator::OnRemove() {
  if (view) view->StopSending();
}

}  // namespace economy
