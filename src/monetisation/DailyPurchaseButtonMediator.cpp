/*
 * Drives the button from the saved daily record of its currency, which IAPManager finds or
 * creates. Registration shows the amount and the panel state; a tap locks the record, adds the
 * currency, logs and announces the deal, and then redraws the panel.
 */
#include "monetisation/DailyPurchaseButtonMediator.h"

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/SavedDailyData.h"
#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"

namespace monetisation {

void DailyPurchaseButtonMediator::Inject(platform::ioc::Injector& in) {
  BaseNoStorePurchaseButtonMediator::Inject(in);
  in(dataManager);
  in(iapManager);
  in(currencyManager);
  in(eventsManager);
}

shared::CurrencyType DailyPurchaseButtonMediator::Type() const {
  // The cast is unchecked, so the view must be a DailyPurchaseButtonView.
  return static_cast<const DailyPurchaseButtonView*>(view)->type;
}

void DailyPurchaseButtonMediator::InitData() {
  const data::SavedDailyData* daily = iapManager->GetDailyData(Type());
  if (!daily) return;
  view->SetAmount(daily->Amount);
  UpdatePanel();
}

void DailyPurchaseButtonMediator::UpdatePanel() {
  const data::SavedDailyData* daily = iapManager->GetDailyData(Type());
  if (!daily || !view->offer) return;
  view->offer->UpdateNoStoreOffer(daily->IsLocked);
  IAPManager* iap = iapManager;
  if (daily->IsLocked) view->offer->LockPanel(daily->CreatingDate, [iap] { return iap->Now(); });
}

void DailyPurchaseButtonMediator::ProcessClick() {
  data::SavedDailyData* daily = iapManager->GetDailyData(Type());
  if (!daily) {
    shared::Debugger::LogError("DailyPurchaseButtonMediator -> No purchased daily data!");
    return;
  }
  // Taken already today: the panel shows its countdown, and a second tap gives nothing.
  if (daily->IsLocked) return;
  // Locked before the currency is added, so a tap handled while the calls below run already finds
  // the deal taken.
  daily->IsLocked = true;
  // The date moves to the moment of the tap, so the wait that UpdateDailyOffers measures starts
  // here.
  daily->CreatingDate = iapManager->Now();
  // Copied because the record lies in a saved list that a refresh of the daily deals can change,
  // leaving the pointer stale during the calls below.
  const int amount = daily->Amount;
  currencyManager->AddCurrency(Type(), amount, true);
  eventsManager->LogShopDeal(OfferId(), amount);
  offerAppliedSignal->Dispatch(OfferId());
  UpdatePanel();
}

}  // namespace monetisation
