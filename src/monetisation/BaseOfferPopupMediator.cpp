/*
 * Connects one offer panel to IAPManager while the popup is open. Init takes the offer from the
 * scene parameters, listens for its purchase and its granting, fills the panel, records the
 * showing, and shows the view last.
 */
#include "monetisation/BaseOfferPopupMediator.h"

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/OfferRecords.h"
#include "monetisation/BaseOffer.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace monetisation {

void BaseOfferPopupMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(dataManager);
  in(iapManager);
  in(eventsManager);
  in(offerAppliedSignal);
}

void BaseOfferPopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  // This form of any_cast gives null instead of throwing. The stored type must match exactly, so a
  // pointer to non-const OfferData counts as no offer.
  const auto* given = std::any_cast<const data::OfferData*>(&sceneParameters);
  offer = given ? *given : nullptr;
  if (!offer || !view->offerPanel) {
    shared::Debugger::LogError("BaseOfferPopup -> No offer data!");
    Hide();
    return;
  }
  offerEvents.Listen(offerAppliedSignal, [this](const std::string& id) {
    if (offer && id == offer->Id) Hide();
  });
  offerEvents.Listen(view->offerPanel->OnBuyClick, [this](const std::string& id) { iapManager->BuyOffer(id); });
  IAPManager* iap = iapManager;
  // Asking for the end date also starts a showing period when the save holds none for this offer.
  // The clock captures the manager rather than this mediator, so it depends only on the manager's
  // lifetime.
  view->offerPanel->UpdateOffer(*offer, iap->IsBuyer(), iap->IsOfferLocked(offer->Id),
                                iap->GetOfferShowingEndDate(offer->Id), [iap] { return iap->Now(); });
  view->offerPanel->SetPriceText(iap->PriceTextOf(*offer));
  dataManager->SaveAvoidCollisionPopupShown();
  eventsManager->LogOfferPopupShown(offer->Id);
  view->Show();
}

void BaseOfferPopupMediator::Hide() {
  if (hidden) return;
  hidden = true;
  offerEvents.DisconnectAll();
  view->Hide();
}

void BaseOfferPopupMediator::Remove() { offerEvents.DisconnectAll(); }

}  // namespace monetisation
