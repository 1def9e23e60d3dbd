/*
 * Applies one offer, whose id arrives by injection together with the services. A missing offer, a
 * missing save or an existing lock ends the run before anything is granted. Otherwise the items
 * are granted first, then the lock and the buyer flag are set, and the result is saved before the
 * shop and popups are told.
 */
#include "monetisation/ApplyOfferCommand.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/RemoteConfigOptions.h"
#include "data/SaveInfo.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/IAdsManager.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"

namespace monetisation {

void ApplyOfferCommand::Inject(platform::ioc::Injector& in) {
  in(OfferId);
  in(remoteConfigOptions);
  in(iapManager);
  in(dataManager);
  in(adsManager);
  in(currencyManager);
  in(eventsManager);
  in(playerStatsUpdatedSignal);
  in(offerAppliedSignal);
  in(firstPurchaseSignal);
}

void ApplyOfferCommand::Execute() {
  const data::OfferData* offer = iapManager->FindOffer(OfferId);
  if (!offer) {
    shared::Debugger::LogError("ApplyOfferCommand -> Execute -> No offer data! " + OfferId);
    return;
  }
  data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) {
    shared::Debugger::LogError("ApplyOfferCommand -> Execute -> No save to apply " + OfferId);
    return;
  }
  // Runs before the lock test, so that the test sees the updated locks.
  iapManager->UpdateLockedOffers();
  if (iapManager->IsOfferLocked(OfferId)) {
    shared::Debugger::Log("ApplyOfferCommand -> Execute -> Offer already taken: " + OfferId);
    return;
  }
  eventsManager->LogIAPBuy();
  // The list is chosen before this offer can make the player a buyer.
  const auto& items = iapManager->IsBuyer() ? offer->BuyerItems : offer->NonBuyerItems;
  for (const data::ItemData& item : items) Grant(item);
  // A one-time offer is locked whatever its cooldown, with false as the last argument. A
  // repeatable offer with a cooldown of 3600 passes 3600 and true; one with a cooldown of 0 gets
  // no lock.
  if (offer->PurchaseOnce || offer->CooldownIfBoughtSeconds > 0)
    iapManager->AddLock(OfferId, offer->CooldownIfBoughtSeconds, !offer->PurchaseOnce);
  // One filled product id is enough to count as paid, whichever item list was granted. The flag in
  // the save limits the first-purchase signal to one dispatch per save.
  const bool paid = !offer->BuyerProductId.empty() || !offer->NonBuyerProductId.empty();
  if (paid && !save->IsAnyPurchaseDone) {
    save->IsAnyPurchaseDone = true;
    firstPurchaseSignal->Dispatch();
  }
  dataManager->SaveAll();
  playerStatsUpdatedSignal->Dispatch();
  offerAppliedSignal->Dispatch(OfferId);
}

void ApplyOfferCommand::Grant(const data::ItemData& item) {
  // Used without a null test: Execute has already checked that a save exists, and any other caller
  // must do the same.
  data::SaveInfo* save = dataManager->SaveInfo();
  switch (item.Type) {
    case shared::ItemType::Weapon:
      dataManager->UnlockWeapon(item.ItemInfo);
      dataManager->SelectWeapon(item.ItemInfo);
      break;
    case shared::ItemType::Currency_Soft:
      currencyManager->AddCurrency(shared::CurrencyType::Soft, item.ValueAmount(), false);
      break;
    case shared::ItemType::Currency_Hard:
      currencyManager->AddCurrency(shared::CurrencyType::Hard, item.ValueAmount(), false);
      break;
    case shared::ItemType::NoAds:
      save->NoAdsPurchased = true;
      adsManager->HideBanner();
      break;
    case shared::ItemType::Skin:
      save->SelectedSkinId = item.ItemInfo;
      // A skin already owned is selected again but not added twice, so the list holds no
      // duplicates from here.
      if (std::find(save->UnlockedSkins.begin(), save->UnlockedSkins.end(), item.ItemInfo) == save->UnlockedSkins.end())
        save->UnlockedSkins.push_back(item.ItemInfo);
      break;
    case shared::ItemType::Drone:
      save->DronePurchased = true;
      break;
  }
}

}  // namespace monetisation
