/*
 * Routes two events into overridable steps: the first-purchase signal runs ProcessFirstPurchase
 * and a click on the view runs ProcessClick, with InitData run between the two subscriptions at
 * registration.
 */
#include "monetisation/BaseNoStorePurchaseButtonMediator.h"

#include "monetisation/BaseNoStoreOffer.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace monetisation {

void BaseNoStorePurchaseButtonMediator::Inject(platform::ioc::Injector& in) {
  in(applyOfferSignal);
  in(offerAppliedSignal);
  in(firstPurchaseSignal);
}

void BaseNoStorePurchaseButtonMediator::OnRegister() {
  connections.Listen(firstPurchaseSignal, [this] { ProcessFirstPurchase(); });
  InitData();
  connections.Listen(view->OnClick, [this] { ProcessClick(); });
}

// A view without an offer gives an empty id, and ProcessClick dispatches it all the same.
std::string BaseNoStorePurchaseButtonMediator::OfferId() const { return view->offer ? view->offer->id : std::string(); }

void BaseNoStorePurchaseButtonMediator::ProcessClick() { applyOfferSignal->Dispatch(OfferId()); }

}  // namespace monetisation
