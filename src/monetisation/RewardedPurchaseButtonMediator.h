// A shop deal taken for a rewarded video: the amount is granted only when the video pays
// out; while the deal cools down its panel shows the countdown to the end of the lock.
#pragma once

#include <string>

#include "monetisation/BaseNoStorePurchaseButtonMediator.h"
#include "platform/ioc/Connections.h"

namespace platform::sdk {
class IAds;
}
namespace data {
struct InnerOfferData;
}
namespace shared {
class IAdsManager;
class ICurrencyService;
}  // namespace shared
namespace analytics {
class EventsManager;
}

namespace monetisation {

class IAPManager;

class RewardedPurchaseButtonMediator : public BaseNoStorePurchaseButtonMediator {
 public:
  static constexpr const char* RewardedCoinsAdName = "rewarded_purchase_button";

  void Inject(platform::ioc::Injector& in);
  void OnRemove() override;

 protected:
  void InitData() override { UpdatePanel(); }
  void ProcessFirstPurchase() override { UpdatePanel(); }
  void ProcessClick() override;

 private:
  void UpdatePanel();
  void ProcessPaid();
  void RemoveAdEvents();

  shared::IAdsManager* adsManager = nullptr;
  platform::sdk::IAds* ads = nullptr;
  IAPManager* iapManager = nullptr;
  shared::ICurrencyService* currencyManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  const data::InnerOfferData* offerData = nullptr;
  platform::ioc::Connections adEvents;
  bool isEventsAdded = false;
};

}  // namespace monetisation
