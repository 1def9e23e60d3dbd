// A soft-currency pack bought with hard currency: shows its amount and price (buyer or
// first-time), and while it cools down after a purchase, its locked body with a countdown.
#pragma once

#include "monetisation/BaseNoStorePurchaseButtonMediator.h"

namespace data {
class DataManager;
struct InnerOfferData;
}  // namespace data
namespace economy {
class CurrencyManager;
}
namespace analytics {
class EventsManager;
}

namespace monetisation {

class IAPManager;

class SoftCurrencyPurchaseButtonMediator : public BaseNoStorePurchaseButtonMediator {
 public:
  void Inject(platform::ioc::Injector& in);

 protected:
  void InitData() override { UpdatePanel(); }
  void ProcessFirstPurchase() override { UpdatePanel(); }
  void ProcessClick() override;

 private:
  void UpdatePanel();

  economy::CurrencyManager* currencyManager = nullptr;
  IAPManager* iapManager = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  const data::InnerOfferData* offerData = nullptr;
};

}  // namespace monetisation
