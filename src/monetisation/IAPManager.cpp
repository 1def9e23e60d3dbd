#include "monetisation/IAPManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/RemoteConfigOptions.h"
#include "data/SaveInfo.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"

namespace monetisation {

void IAPManager::Inject(platform::ioc::Injector& in) {
  in(remoteConfigOptions);
  in(dataManager);
  in(dateManager);
  in.Optional(world);
}

void IAPManager::Init() { UpdateLockedOffers(); }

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
  std::erase_if(save->LockedOffers,
                [&now](const data::SavedOfferData& l) { return l.IsUnlockable && l.EndDate < now; });
}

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

void IAPManager::AddLock(const std::string& id, double seconds, bool isUnlockable) {
  data::SaveInfo* save = Save();
  if (!save) return;
  const data::DateTime now = Now();
  save->LockedOffers.push_back({id, isUnlockable, now, now.AddSeconds(seconds)});
}

const data::OfferData* IAPManager::FindOffer(const std::string& id) const {
  for (const data::OfferData& o : remoteConfigOptions->StoreOffers())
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

std::optional<std::string> IAPManager::CalculateShowingOfferId(bool forShop) {
  data::SaveInfo* save = Save();
  const auto& order = remoteConfigOptions->ShowingOffersOrder();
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
      const data::SavedOfferData retired = *r;
      save->ShowingOffers.erase(r);
      if (!retired.IsUnlockable && !IsPermanentlyLocked(retired.Id)) AddLock(retired.Id, 0, false);
      // The next unlocked row after this one, wrapping around to the first the caller may use.
      size_t j = i;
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
  if (result && newPeriod) StartShowingPeriod(*result);
  return result;
}

const data::OfferData* IAPManager::GetPopupShowingOfferData(bool forShop) {
  const auto id = CalculateShowingOfferId(forShop);
  return id ? FindOffer(*id) : nullptr;
}

const data::PopupOrderData* IAPManager::GetShowingOfferPopupOrderData(bool forShop) {
  const auto id = CalculateShowingOfferId(forShop);
  if (!id) return nullptr;
  for (const data::PopupOrderData& row : remoteConfigOptions->ShowingOffersOrder())
    if (row.OfferId == *id) return &row;
  return nullptr;
}

int IAPManager::DrawAmount(int min, int max) {
  if (world) return world->random().Range(min, max);
  return min;
}

void IAPManager::UpdateDailyOffers() {
  data::SaveInfo* save = Save();
  if (!save) return;
  const data::DateTime now = Now();
  std::erase_if(save->SavedDailyDatas,
                [&now](const data::SavedDailyData& d) { return now.SecondsSince(d.CreatingDate) > DailySeconds; });
  auto has = [save](shared::CurrencyType type) {
    return std::any_of(save->SavedDailyDatas.begin(), save->SavedDailyDatas.end(),
                       [type](const data::SavedDailyData& d) { return d.Type == type; });
  };
  if (!has(shared::CurrencyType::Soft)) {
    const glm::ivec2 range = remoteConfigOptions->MinMaxDailyAmountSoft();
    save->SavedDailyDatas.push_back({shared::CurrencyType::Soft, DrawAmount(range.x, range.y), now, false});
  }
  if (!has(shared::CurrencyType::Hard)) {
    const glm::ivec2 range = remoteConfigOptions->MinMaxDailyAmountHard();
    save->SavedDailyDatas.push_back({shared::CurrencyType::Hard, DrawAmount(range.x, range.y), now, false});
  }
}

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
