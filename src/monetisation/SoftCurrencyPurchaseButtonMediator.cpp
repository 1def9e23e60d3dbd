/*
 * Sells soft currency for hard currency without the store. UpdatePanel looks up the deal and shows
 * its buyer or first-time terms; ProcessClick relies on that lookup, checks lock and balance,
 * makes the exchange and refreshes the panel.
 */
#include "monetisation/SoftCurrencyPurchaseButtonMediator.h"

#include "analytics/EventsManager.h"
#include "data/OfferRecords.h"
#include "data/SavedOfferData.h"
#include "economy/CurrencyManager.h"
#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace monetisation {

void SoftCurrencyPurchaseButtonMediator::Inject(platform::ioc::Injector& in) {
  BaseNoStorePurchaseButtonMediator::Inject(in);
  in(currencyManager);
  in(iapManager);
  in(dataManager);
  in(eventsManager);
}

void SoftCurrencyPurchaseButtonMediator::UpdatePanel() {
  offerData = iapManager->FindInnerOffer(OfferId());
  if (!offerData) {
    shared::Debugger::LogError("SoftCurrencyPurchaseButtonMediator -> No purchased offer data: " + OfferId());
    return;
  }
  // The cast gives null for a missing panel or another panel type, and the cooldown is then not
  // passed on.
  auto* panel = dynamic_cast<SoftCurrencyOffer*>(view->offer);
  if (panel) panel->CustomCooldown = offerData->CooldownIfBoughtSeconds;
  const data::InnerItemData& item = iapManager->IsBuyer() ? offerData->BuyerItem : offerData->NonBuyerItem;
  view->SetAmount(item.CurrencyAmount);
  view->SetPrice(item.CurrencyPrice);
  // Without a cooldown there is no lock to show, so the panel's state is left alone.
  if (offerData->CooldownIfBoughtSeconds <= 0 || !view->offer) return;
  // Locks are refreshed before the lookup, so the panel reflects the current ones.
  iapManager->UpdateLockedOffers();
  const data::SavedOfferData* lock = iapManager->FindLock(OfferId());
  view->offer->UpdateNoStoreOffer(lock != nullptr);
  IAPManager* iap = iapManager;
  if (lock) view->offer->LockPanel(lock->StartDate, [iap] { return iap->Now(); });
}

void SoftCurrencyPurchaseButtonMediator::ProcessClick() {
  if (!offerData) {
    shared::Debugger::LogError("SoftCurrencyPurchaseButtonMediator -> No purchased offer data!");
    return;
  }
  // A pack still cooling down is shown locked; a tap on it (or a second tap) buys nothing.
  if (offerData->CooldownIfBoughtSeconds > 0 && iapManager->IsOfferLocked(OfferId())) return;
  const data::InnerItemData& item = iapManager->IsBuyer() ? offerData->BuyerItem : offerData->NonBuyerItem;
  // A balance equal to the price is enough: with a price of 50, 50 buys and 49 returns without any
  // change.
  if (currencyManager->GetCurrency(shared::CurrencyType::Hard) < item.CurrencyPrice) return;
  // Lock, payment and grant are all done before the signal, so listeners see the finished
  // exchange. The lock also makes a second tap stop at the check above while the cooldown lasts.
  iapManager->AddLock(OfferId(), offerData->CooldownIfBoughtSeconds, true);
  currencyManager->RemoveCurrency(shared::CurrencyType::Hard, item.CurrencyPrice);
  currencyManager->AddCurrency(shared::CurrencyType::Soft, item.CurrencyAmount, true);
  eventsManager->LogShopDeal(OfferId(), item.CurrencyAmount);
  offerAppliedSignal->Dispatch(OfferId());
  // Runs last so the panel shows the lock just added.
  UpdatePanel();
}

}  // namespace monetisation
