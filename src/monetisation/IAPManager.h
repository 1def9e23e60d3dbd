// The offer bookkeeping: which featured offer is on show and until when, which offers are
// locked after being taken or after their time ran out, whether the player is a buyer (every
// panel then shows the buyer items) and the two free daily deals. Everything lives in the
// save; the clock is the date manager's, so tests move it instead of waiting.
#pragma once

#include <optional>
#include <string>

#include "data/DateTime.h"
#include "data/IOfferLocks.h"
#include "shared/SharedEnums.h"

namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class DateManager;
class RemoteConfigOptions;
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
  void Init();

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
  data::DateTime Now() const;

 private:
  data::SaveInfo* Save() const;
  bool IsPermanentlyLocked(const std::string& id) const;
  void StartShowingPeriod(const std::string& id);
  int DrawAmount(int min, int max);

  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::DataManager* dataManager = nullptr;
  data::DateManager* dateManager = nullptr;
  platform::core::World* world = nullptr;
};

}  // namespace monetisation
