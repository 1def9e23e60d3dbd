/*
 * Decides which product an offer uses, which offers are locked, which one is featured and what the
 * daily deals give. Lasting state lives in the save, while offer records come from the remote
 * config. BuyOffer remembers one pending purchase and ProcessPurchaseFinished settles it; free and
 * paid offers both end in applyOfferSignal rather than being granted directly. Locks that have run
 * out count until UpdateLockedOffers removes them, so it runs before a purchase or a choice of
 * featured offer. Inject must come before Init, which subscribes to the store.
 */
#include "monetisation/IAPManager.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/RemoteConfigOptions.h"
#include "data/SaveInfo.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IStore.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace monetisation {

void IAPManager::Inject(platform::ioc::Injector& in) {
  in(remoteConfigOptions);
  in(dataManager);
  in(dateManager);
  in.Optional(world);
  // Without a store (a test game) every paid offer stays unbought.
  in.Optional(store);
  in(eventsManager);
  in(applyOfferSignal);
}

void IAPManager::Init() {
  // A context that failed to start has no records to work on.
  if (!remoteConfigOptions || !dataManager) return;
  UpdateLockedOffers();
  RestorePurchases();
  if (store)
    storeEvents.Listen(
        store->OnPurchaseFinished(),
        [this](const std::string& product, platform::sdk::PurchaseResult r) { ProcessPurchaseFinished(product, r); });
}

// Takes the product of the player's own group, else that of the other group. With an empty
// BuyerProductId and a NonBuyerProductId of "p1", a buyer gets "p1" too. The result is empty only
// when both are, and callers treat that as a free offer.
std::string IAPManager::ProductIdOf(const data::OfferData& offer) const {
  const std::string& preferred = IsBuyer() ? offer.BuyerProductId : offer.NonBuyerProductId;
  if (!preferred.empty()) return preferred;
  return IsBuyer() ? offer.NonBuyerProductId : offer.BuyerProductId;
}

std::string IAPManager::PriceTextOf(const data::OfferData& offer) const {
  const std::string product = ProductIdOf(offer);
  if (product.empty()) return "Free";
  const std::string price = store ? store->PriceText(product) : std::string();
  return price.empty() ? "Buy" : price;
}

void IAPManager::BuyOffer(const std::string& offerId) {
  const data::OfferData* offer = FindOffer(offerId);
  if (!offer) {
    shared::Debugger::LogError("IAPManager -> BuyOffer -> No offer data: " + offerId);
    return;
  }
  // Without this, an offer whose lock has just run out would still be refused below.
  UpdateLockedOffers();
  if (IsOfferLocked(offerId) || IsPurchasing()) return;
  const std::string product = ProductIdOf(*offer);
  if (product.empty()) {
    applyOfferSignal->Dispatch(offerId);
    return;
  }
  if (!store || !store->HasProduct(product)) {
    shared::Debugger::LogError("IAPManager -> BuyOffer -> The store has no product " + product + " for " + offerId);
    return;
  }
  if (store->IsPurchasing()) return;
  // The pending pair is set before the purchase starts: if the store answered within the call,
  // ProcessPurchaseFinished would ignore a result that matches no pending purchase.
  pendingOffer = offerId;
  pendingProduct = product;
  store->Purchase(product);
}

void IAPManager::ProcessPurchaseFinished(const std::string& productId, platform::sdk::PurchaseResult result) {
  if (pendingOffer.empty() || productId != pendingProduct) return;
  // Copied and cleared up front, so a repeated report of the same purchase is ignored and
  // listeners of the apply signal find nothing pending.
  const std::string offerId = pendingOffer;
  pendingOffer.clear();
  pendingProduct.clear();
  eventsManager->LogStorePurchase(productId, platform::sdk::PurchaseResultName(result));
  if (result != platform::sdk::PurchaseResult::Purchased) {
    // Nothing was charged, so nothing is granted and the save stays as it was.
    shared::Debugger::Log("IAPManager -> Purchase of " + productId +
                          " not done: " + platform::sdk::PurchaseResultName(result));
    return;
  }
  if (data::SaveInfo* save = Save()) save->PurchasedProducts.push_back(productId);
  // Applying the offer writes the save with the product in it.
  applyOfferSignal->Dispatch(offerId);
}

// Restores the no-ads right alone. The first owned product of an offer with a no-ads item in
// either list sets the flag, writes the save and ends the search.
void IAPManager::RestorePurchases() {
  data::SaveInfo* save = Save();
  if (!store || !save || save->NoAdsPurchased) return;
  for (const data::OfferData& offer : remoteConfigOptions->StoreOffers()) {
    const bool noAds = std::any_of(offer.BuyerItems.begin(), offer.BuyerItems.end(),
                                   [](const data::ItemData& i) { return i.Type == shared::ItemType::NoAds; }) ||
                       std::any_of(offer.NonBuyerItems.begin(), offer.NonBuyerItems.end(),
                                   [](const data::ItemData& i) { return i.Type == shared::ItemType::NoAds; });
    if (!noAds) continue;
    // Both products are checked because ProductIdOf may have chosen either, depending on the
    // player's buyer state when the purchase was made.
    for (const std::string* product : {&offer.BuyerProductId, &offer.NonBuyerProductId})
      if (!product->empty() && store->IsOwned(*product)) {
        shared::Debugger::Log("IAPManager -> Restored no-ads purchase " + *product);
        save->NoAdsPurchased = true;
        dataManager->SaveAll();
        return;
      }
  }
}

data::SaveInfo* IAPManager::Save() const { return dataManager ? dataManager->SaveInfo() : nullptr; }

data::DateTime IAPManager::Now() const { return dateManager ? dateManager->Now() : data::DateTime::Now(); }

bool IAPManager::IsBuyer() const {
  const data::SaveInfo* save = Save();
  return save && save->IsAnyPurchaseDone;
}

void IAPManager::UpdateLockedOffers() {
  data::SaveInfo* save = Save();
  if (!save) return;
  const data::DateTime now = Now();
  // A lock ending exactly now stays until a later call, and one that is not unlockable stays
  // whatever its end date.
  std::erase_if(save->LockedOffers,
                [&now](const data::SavedOfferData& l) { return l.IsUnlockable && l.EndDate < now; });
}

// The result points into the saved list and holds only until that list changes.
const data::SavedOfferData* IAPManager::FindLock(const std::string& id) const {
  const data::SaveInfo* save = Save();
  if (!save) return nullptr;
  for (const data::SavedOfferData& l : save->LockedOffers)
    if (l.Id == id) return &l;
  return nullptr;
}

bool IAPManager::IsOfferLocked(const std::string& id) const { return FindLock(id) != nullptr; }

bool IAPManager::IsPermanentlyLocked(const std::string& id) const {
  const data::SaveInfo* save = Save();
  return save && std::any_of(save->LockedOffers.begin(), save->LockedOffers.end(),
                             [&id](const data::SavedOfferData& l) { return l.Id == id && !l.IsUnlockable; });
}

// Adds a lock without looking for an earlier one of the same id. The duration matters only for
// unlockable locks, since UpdateLockedOffers passes over the others.
void IAPManager::AddLock(const std::string& id, double seconds, bool isUnlockable) {
  data::SaveInfo* save = Save();
  if (!save) return;
  const data::DateTime now = Now();
  save->LockedOffers.push_back({id, isUnlockable, now, now.AddSeconds(seconds)});
}

const data::OfferData* IAPManager::FindOffer(const std::string& id) const {
  if (!remoteConfigOptions) return nullptr;
  for (const data::OfferData& o : remoteConfigOptions->StoreOffers())
    if (o.Id == id) return &o;
  return nullptr;
}

const data::InnerOfferData* IAPManager::FindInnerOffer(const std::string& id) const {
  if (!remoteConfigOptions) return nullptr;
  for (const data::InnerOfferData& o : remoteConfigOptions->InnerOffers())
    if (o.Id == id) return &o;
  return nullptr;
}

void IAPManager::StartShowingPeriod(const std::string& id) {
  data::SaveInfo* save = Save();
  const data::OfferData* offer = FindOffer(id);
  if (!save || !offer) {
    shared::Debugger::LogError("IAPManager -> No offer data for showing: " + id);
    return;
  }
  const data::DateTime now = Now();
  dataManager->SaveShowingOffer({id, offer->ShowOnce, now, now.AddSeconds(offer->ShowingSeconds)});
}

// Returns the saved end date even when it has passed. With no record it starts a showing period
// now and saves it, so this query can change the save; without a save or a known offer it returns
// the current time.
data::DateTime IAPManager::GetOfferShowingEndDate(const std::string& offerId) {
  data::SaveInfo* save = Save();
  if (save)
    for (const data::SavedOfferData& r : save->ShowingOffers)
      if (r.Id == offerId) return r.EndDate;
  const data::OfferData* offer = FindOffer(offerId);
  const data::DateTime now = Now();
  if (!save || !offer) return now;
  const data::SavedOfferData record{offerId, false, now, now.AddSeconds(offer->ShowingSeconds)};
  dataManager->SaveShowingOffer(record);
  return record.EndDate;
}

// The first order row that has a showing record decides the result. A record still in time and not
// locked keeps its offer; otherwise it is removed and the search moves on to another row. With no
// record at all, the start row is taken if it is unlocked. A newly chosen offer starts its period
// here, so calling this can change the save.
std::optional<std::string> IAPManager::CalculateShowingOfferId(bool forShop) {
  data::SaveInfo* save = Save();
  if (!save || !remoteConfigOptions) return std::nullopt;
  const auto& order = remoteConfigOptions->ShowingOffersOrder();
  // Shop callers leave out row 0, and the wrap-around below returns to this start, so they never
  // reach it.
  const size_t start = forShop ? 1 : 0;
  if (!save || order.size() <= start) return std::nullopt;
  UpdateLockedOffers();
  const data::DateTime now = Now();
  std::optional<std::string> result;
  bool newPeriod = false;
  bool rowFound = false;
  for (size_t i = start; i < order.size() && !rowFound; ++i) {
    auto r = std::find_if(save->ShowingOffers.begin(), save->ShowingOffers.end(),
                          [&](const data::SavedOfferData& s) { return s.Id == order[i].OfferId; });
    if (r == save->ShowingOffers.end()) continue;
    rowFound = true;
    if (now > r->EndDate || IsOfferLocked(r->Id)) {
      // Copied because erasing the element invalidates the iterator.
      const data::SavedOfferData retired = *r;
      save->ShowingOffers.erase(r);
      if (!retired.IsUnlockable && !IsPermanentlyLocked(retired.Id)) AddLock(retired.Id, 0, false);
      // The next unlocked row after this one, wrapping around to the first the caller may use.
      size_t j = i;
      // With four rows, start 1 and a retired row 3, this tries rows 1, 2 and then 3 itself. The
      // lock test comes before the stop test, so the retired row can be chosen again if it alone
      // is unlocked; if every row tried is locked, there is no result.
      for (;;) {
        j = j + 1 < order.size() ? j + 1 : start;
        if (!IsOfferLocked(order[j].OfferId)) {
          result = order[j].OfferId;
          newPeriod = true;
          break;
        }
        if (j == i) break;
      }
    } else {
      result = r->Id;
    }
  }
  if (!rowFound && !IsOfferLocked(order[start].OfferId)) {
    result = order[start].OfferId;
    newPeriod = true;
  }
  // An id without an offer record is logged there and starts no period, yet is still returned;
  // GetPopupShowingOfferData then gives null.
  if (result && newPeriod) StartShowingPeriod(*result);
  return result;
}

const data::OfferData* IAPManager::GetPopupShowingOfferData(bool forShop) {
  const auto id = CalculateShowingOfferId(forShop);
  return id ? FindOffer(*id) : nullptr;
}

// An id is returned only when the remote config is present, so the config needs no check of its
// own here.
const data::PopupOrderData* IAPManager::GetShowingOfferPopupOrderData(bool forShop) {
  const auto id = CalculateShowingOfferId(forShop);
  if (!id) return nullptr;
  for (const data::PopupOrderData& row : remoteConfigOptions->ShowingOffersOrder())
    if (row.OfferId == *id) return &row;
  return nullptr;
}

// Without a world there is no random source, and the lowest amount is given.
int IAPManager::DrawAmount(int min, int max) {
  if (world) return world->random().Range(min, max);
  return min;
}

void IAPManager::UpdateDailyOffers() {
  data::SaveInfo* save = Save();
  if (!save || !remoteConfigOptions) return;
  const data::DateTime now = Now();
  // Untaken deals expire as well, counted from their creation, while taken ones count from the
  // tap. A deal aged exactly DailySeconds is still kept.
  std::erase_if(save->SavedDailyDatas,
                [&now](const data::SavedDailyData& d) { return now.SecondsSince(d.CreatingDate) > DailySeconds; });
  auto has = [save](shared::CurrencyType type) {
    return std::any_of(save->SavedDailyDatas.begin(), save->SavedDailyDatas.end(),
                       [type](const data::SavedDailyData& d) { return d.Type == type; });
  };
  // After the removal, a currency without a deal gets a fresh unlocked one, with x as the lowest
  // and y as the highest amount; an existing deal keeps its amount.
  if (!has(shared::CurrencyType::Soft)) {
    const glm::ivec2 range = remoteConfigOptions->MinMaxDailyAmountSoft();
    save->SavedDailyDatas.push_back({shared::CurrencyType::Soft, DrawAmount(range.x, range.y), now, false});
  }
  if (!has(shared::CurrencyType::Hard)) {
    const glm::ivec2 range = remoteConfigOptions->MinMaxDailyAmountHard();
    save->SavedDailyDatas.push_back({shared::CurrencyType::Hard, DrawAmount(range.x, range.y), now, false});
  }
}

// A record already present is returned at once. If it is missing, UpdateDailyOffers creates the
// soft and hard deals and the second pass finds it; another currency type ends in null. The
// pointer leads into the saved list, so it must not be kept across a refresh of the deals.
data::SavedDailyData* IAPManager::GetDailyData(shared::CurrencyType type) {
  data::SaveInfo* save = Save();
  if (!save) return nullptr;
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (data::SavedDailyData& d : save->SavedDailyDatas)
      if (d.Type == type) return &d;
    UpdateDailyOffers();
  }
  return nullptr;
}

}  // namespace monetisation
