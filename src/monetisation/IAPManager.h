// The offer bookkeeping: which featured offer is on show and until when, which offers are
// locked after being taken or after their time ran out, whether the player is a buyer (every
// panel then shows the buyer items) and the two free daily deals. Everything lives in the
// save; the clock is the date manager's, so tests move it instead of waiting.
#pragma once

#include <optional>
#include <string>

#include "data/DateTime.h"
#include "data/IOfferLocks.h"
#include "platform/ioc/Connections.h"
#include "shared/SharedEnums.h"

namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace platform::sdk {
class IStore;
enum class PurchaseResult;
}  // namespace platform::sdk
namespace analytics {
class EventsManager;
}
namespace shared {
struct ApplyOfferSignal;
}
namespace data {
class DataManager;
class DateManager;
class RemoteConfigOptions;
struct InnerOfferData;
struct OfferData;
struct PopupOrderData;
struct SaveInfo;
struct SavedDailyData;
struct SavedOfferData;
}  // namespace data

namespace monetisation {

class IAPManager : public data::IOfferLocks {
 public:
  static constexpr double DailySeconds = 86'400;

  void Inject(platform::ioc::Injector& in);
  // Refreshes the locks and gives back a no-ads product the store says is owned.
  void Init();

  // The buy button of an offer panel: a free offer is applied at once; a paid one goes to the
  // store and is applied only when the store says it was bought. A taken offer, or a tap while
  // a purchase is open, does nothing.
  void BuyOffer(const std::string& offerId);
  // The product the player would buy for the offer (buyer or first-time), empty when free.
  std::string ProductIdOf(const data::OfferData& offer) const;
  // The store's price text, or "Free" for an offer without a product.
  std::string PriceTextOf(const data::OfferData& offer) const;
  bool IsPurchasing() const { return !pendingOffer.empty(); }

  bool IsBuyer() const;
  void UpdateLockedOffers() override;
  bool IsOfferLocked(const std::string& id) const;
  // The lock of an offer, or null.
  const data::SavedOfferData* FindLock(const std::string& id) const;
  // Locks an offer until now + seconds (unlockable) or for good; the save is not written.
  void AddLock(const std::string& id, double seconds, bool isUnlockable);
  // End of the offer's showing period; starts (and saves) one when it has none.
  data::DateTime GetOfferShowingEndDate(const std::string& offerId);
  // The featured offer now, moving the rotation on when its period ended. The shop's slot
  // skips the first row, which is kept for popups.
  std::optional<std::string> CalculateShowingOfferId(bool forShop);
  const data::OfferData* GetPopupShowingOfferData(bool forShop);
  const data::PopupOrderData* GetShowingOfferPopupOrderData(bool forShop);
  // Drops daily deals older than a day and draws new amounts for the missing kinds.
  void UpdateDailyOffers();
  data::SavedDailyData* GetDailyData(shared::CurrencyType type);

  const data::OfferData* FindOffer(const std::string& id) const;
  const data::InnerOfferData* FindInnerOffer(const std::string& id) const;
  data::DateTime Now() const;

 private:
  data::SaveInfo* Save() const;
  bool IsPermanentlyLocked(const std::string& id) const;
  void StartShowingPeriod(const std::string& id);
  int DrawAmount(int min, int max);
  void ProcessPurchaseFinished(const std::string& productId, platform::sdk::PurchaseResult result);
  void RestorePurchases();

  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::DataManager* dataManager = nullptr;
  data::DateManager* dateManager = nullptr;
  platform::core::World* world = nullptr;
  platform::sdk::IStore* store = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::ApplyOfferSignal* applyOfferSignal = nullptr;
  platform::ioc::Connections storeEvents;
  std::string pendingOffer;
  std::string pendingProduct;
};

}  // namespace monetisation
