/*
 * Runs a deal paid for by watching a video. A click starts listening to the ads service and asks
 * for the video; the paid event grants the currency, the failed event only ends the wait.
 * isEventsAdded marks that wait and blocks further clicks, and offerData, looked up by
 * UpdatePanel, must be set before a click does anything.
 */
#include "monetisation/RewardedPurchaseButtonMediator.h"

#include "analytics/EventsManager.h"
#include "data/OfferRecords.h"
#include "data/SavedOfferData.h"
#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IAds.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"

namespace monetisation {

void RewardedPurchaseButtonMediator::Inject(platform::ioc::Injector& in) {
  BaseNoStorePurchaseButtonMediator::Inject(in);
  in(adsManager);
  in(ads);
  in(iapManager);
  in(currencyManager);
  in(eventsManager);
}

// The ad listeners capture this mediator, so they must not outlive it.
void RewardedPurchaseButtonMediator::OnRemove() { RemoveAdEvents(); }

void RewardedPurchaseButtonMediator::UpdatePanel() {
  offerData = iapManager->FindInnerOffer(OfferId());
  if (!offerData) {
    shared::Debugger::LogError("RewardedPurchaseButtonMediator -> No purchased offer data!");
    return;
  }
  const data::InnerItemData& item = iapManager->IsBuyer() ? offerData->BuyerItem : offerData->NonBuyerItem;
  view->SetAmount(item.CurrencyAmount);
  // A deal without a cooldown is never shown locked, so the lock lookup is skipped.
  if (offerData->CooldownIfBoughtSeconds <= 0 || !view->offer) return;
  iapManager->UpdateLockedOffers();
  const data::SavedOfferData* lock = iapManager->FindLock(OfferId());
  view->offer->UpdateNoStoreOffer(lock != nullptr);
  IAPManager* iap = iapManager;
  // The clock captures the manager, not this mediator, because the panel keeps it for its
  // countdown.
  if (lock) view->offer->LockPanel(lock->EndDate, [iap] { return iap->Now(); });
}

void RewardedPurchaseButtonMediator::ProcessClick() {
  if (!offerData || isEventsAdded) return;
  if (offerData->CooldownIfBoughtSeconds > 0 && iapManager->IsOfferLocked(OfferId())) return;
  // Set, and the listeners connected, before the video is requested, so an answer given during
  // ShowRewarded is not missed.
  isEventsAdded = true;
  // The event carries a placement name because other videos can report through the same service;
  // only this button's name pays out.
  adEvents.Listen(ads->OnRewardedPaid(), [this](const std::string& placement, int) {
    if (placement == RewardedCoinsAdName) ProcessPaid();
  });
  adEvents.Listen(ads->OnRewardedFailed(), [this](const std::string& placement) {
    if (placement == RewardedCoinsAdName) RemoveAdEvents();
  });
  adsManager->ShowRewarded(RewardedCoinsAdName);
}

void RewardedPurchaseButtonMediator::ProcessPaid() {
  // Disconnecting first means a repeated paid event cannot grant the amount twice.
  RemoveAdEvents();
  if (!offerData) return;
  const data::InnerItemData& item = iapManager->IsBuyer() ? offerData->BuyerItem : offerData->NonBuyerItem;
  // The lock goes in before the signal, so listeners that refresh on it already find the deal
  // cooling down.
  iapManager->AddLock(OfferId(), offerData->CooldownIfBoughtSeconds, true);
  currencyManager->AddCurrency(item.Type, item.CurrencyAmount, true);
  eventsManager->LogShopDeal(OfferId(), item.CurrencyAmount);
  offerAppliedSignal->Dispatch(OfferId());
  UpdatePanel();
}

void RewardedPurchaseButtonMediator::RemoveAdEvents() {
  adEvents.DisconnectAll();
  isEventsAdded = false;
}

}  // namespace monetisation
