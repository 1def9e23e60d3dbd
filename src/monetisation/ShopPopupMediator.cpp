/*
 * Drives the shop popup from opening to removal. Init refreshes the bookkeeping, collects the
 * panels, connects them and fills them before the view is shown. Afterwards a granted offer or an
 * ended countdown leads back to UpdateShop, which reads everything again from the IAPManager.
 * Listeners with the popup's lifetime sit in shopEvents and go together in Remove.
 */
#include "monetisation/ShopPopupMediator.h"

#include "data/OfferRecords.h"
#include "data/RemoteConfigOptions.h"
#include "data/SavedDailyData.h"
#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/IAPManager.h"
#include "monetisation/OrderOffer.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace monetisation {

void ShopPopupMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(remoteConfigOptions);
  in(iapManager);
  in(offerAppliedSignal);
  in(offerTimerEndSignal);
  in(showShopPopupSignal);
  in(hideShopPopupSignal);
  in(showFlyingCurrencyEffectSignal);
}

void ShopPopupMediator::Init(const std::any& sceneParameters) {
  shopEvents.Listen(offerAppliedSignal, [this](const std::string& id) { ProcessOfferApplied(id); });
  shopEvents.Listen(offerTimerEndSignal, [this](IOffer*) { UpdateShop(); });
  shopEvents.Listen(view->OnCloseButtonClick, [this] { Close(); });
  // An ended countdown goes from the view to the shared signal, and the listener above on that
  // signal then refreshes the shop, so other listeners hear of it too.
  shopEvents.Listen(view->OnOfferTimerEnd, [this](IOffer* panel) { offerTimerEndSignal->Dispatch(panel); });
  iapManager->UpdateDailyOffers();
  iapManager->UpdateLockedOffers();
  BaseScenePopupMediator::Init(sceneParameters);
  // Builds the list that ShowFlyingCurrency searches and ResetOffers walks, so it has to run
  // before either of them.
  view->InitOffers();
  for (const ShopOfferGroupInfo& group : view->offerGroups)
    for (BaseOffer* panel : group.Offers)
      if (panel) shopEvents.Listen(panel->OnBuyClick, [this](const std::string& id) { iapManager->BuyOffer(id); });
  if (view->orderOffer)
    shopEvents.Listen(view->orderOffer->OnBuyClick, [this](const std::string& id) { iapManager->BuyOffer(id); });
  // The panels are filled before Show, so the popup does not appear with stale contents.
  UpdateShop();
  view->Show();
  showShopPopupSignal->Dispatch();
}

void ShopPopupMediator::Fill(BaseOffer& panel, const data::OfferData& info, bool locked,
                             const data::DateTime& timerDate) {
  // The clock handed to the panel holds the manager pointer instead of this mediator, as the panel
  // may keep it longer than this call.
  IAPManager* iap = iapManager;
  panel.UpdateOffer(info, iap->IsBuyer(), locked, timerDate, [iap] { return iap->Now(); });
  panel.SetPriceText(iap->PriceTextOf(info));
}

void ShopPopupMediator::UpdateShop() {
  if (!view->orderOffer) {
    shared::Debugger::LogError("ShopPopup -> No order offer object");
  } else if (const data::OfferData* info = iapManager->GetPopupShowingOfferData(true)) {
    view->orderOffer->SetShown(true);
    Fill(*view->orderOffer, *info, iapManager->IsOfferLocked(info->Id), iapManager->GetOfferShowingEndDate(info->Id));
  } else {
    view->orderOffer->SetShown(false);
  }
  // Only two group types are refreshed here; a Daily group is passed over.
  for (const ShopOfferGroupInfo& group : view->offerGroups) {
    if (group.Type == ShopOfferGroupType::AlwaysShowing) InitAlwaysShowingOffers(group);
    if (group.Type == ShopOfferGroupType::HardCurrency) InitCurrencyOffers(group);
  }
}

void ShopPopupMediator::InitAlwaysShowingOffers(const ShopOfferGroupInfo& group) {
  for (BaseOffer* panel : group.Offers) {
    if (!panel) continue;
    // Checked before the end date is asked for, because GetOfferShowingEndDate starts and saves a
    // period when there is none, and a hidden offer should not begin one.
    if (iapManager->IsOfferLocked(panel->id)) {
      panel->SetShown(false);
      continue;
    }
    const data::OfferData* info = iapManager->FindOffer(panel->id);
    if (!info) {
      // A panel without data keeps its previous look and visibility; the loop goes on with the
      // others.
      shared::Debugger::LogError("InitAlwaysShowingOffers -> No offer data: " + panel->id);
      continue;
    }
    Fill(*panel, *info, false, iapManager->GetOfferShowingEndDate(panel->id));
    panel->SetShown(true);
  }
}

void ShopPopupMediator::InitCurrencyOffers(const ShopOfferGroupInfo& group) {
  for (BaseOffer* panel : group.Offers) {
    if (!panel) continue;
    const data::OfferData* info = iapManager->FindOffer(panel->id);
    if (!info) {
      shared::Debugger::LogError("InitCurrencyOffers -> No offer data: " + panel->id);
      continue;
    }
    // These packs are passed as unlocked and without a deadline: MinValue lies in the past, and a
    // TimerText started on a past date does not run.
    Fill(*panel, *info, false, data::DateTime::MinValue());
    panel->SetShown(true);
  }
}

void ShopPopupMediator::ProcessOfferApplied(const std::string& id) {
  // The effect comes first because UpdateShop may hide the panel or put another offer in the
  // featured slot, and the search by id would then miss it.
  ShowFlyingCurrency(id);
  UpdateShop();
}

// Finds the panel by id, then looks for the amount among store offers, inner offers and daily
// deals, in that order. An unknown id, or an offer without currency, leaves nothing to fly.
void ShopPopupMediator::ShowFlyingCurrency(const std::string& id) {
  IOffer* panel = nullptr;
  for (IOffer* p : view->Offers())
    if (p->Id() == id) {
      panel = p;
      break;
    }
  if (!panel) return;
  int amount = 0;
  shared::CurrencyType currency = shared::CurrencyType::Soft;
  if (const data::OfferData* offer = iapManager->FindOffer(id)) {
    // Only the first currency item counts: a weapon, then 500 soft, then 20 hard flies 500 soft.
    for (const data::ItemData& item : offer->BuyerItems)
      if (item.Type == shared::ItemType::Currency_Soft || item.Type == shared::ItemType::Currency_Hard) {
        amount = item.ValueAmount();
        currency =
            item.Type == shared::ItemType::Currency_Soft ? shared::CurrencyType::Soft : shared::CurrencyType::Hard;
        break;
      }
  } else if (const data::InnerOfferData* inner = iapManager->FindInnerOffer(id)) {
    amount = inner->BuyerItem.CurrencyAmount;
    currency = inner->BuyerItem.Type;
  } else if (dynamic_cast<DailyOffer*>(panel)) {
    // Any daily id other than "daily_hard" is treated as the soft deal.
    currency = id == "daily_hard" ? shared::CurrencyType::Hard : shared::CurrencyType::Soft;
    if (const data::SavedDailyData* daily = iapManager->GetDailyData(currency)) amount = daily->Amount;
  }
  if (amount > 0) showFlyingCurrencyEffectSignal->Dispatch(currency, amount, panel->AnchorPoint());
}

void ShopPopupMediator::Close() {
  // A second tap while the popup is hiding must not hide it or send the signal again.
  if (closing) return;
  closing = true;
  view->Hide();
  hideShopPopupSignal->Dispatch();
}

void ShopPopupMediator::ProcessHidden() {
  // Stops the countdowns before the base class finishes the hiding.
  view->ResetOffers();
  BaseScenePopupMediator::ProcessHidden();
}

void ShopPopupMediator::Remove() { shopEvents.DisconnectAll(); }

}  // namespace monetisation
