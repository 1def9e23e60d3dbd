// A free daily deal of one currency: shows today's amount, grants it once and then shows the
// countdown until the next deal of that currency, a day after this one was taken.
#pragma once

#include "monetisation/BaseNoStorePurchaseButtonMediator.h"

namespace data {
class DataManager;
}
namespace shared {
class ICurrencyService;
}
namespace analytics {
class EventsManager;
}

namespace monetisation {

class IAPManager;

class DailyPurchaseButtonMediator : public BaseNoStorePurchaseButtonMediator {
 public:
  void Inject(platform::ioc::Injector& in);

 protected:
  void InitData() override;
  void ProcessClick() override;

 private:
  void UpdatePanel();
  shared::CurrencyType Type() const;

  data::DataManager* dataManager = nullptr;
  IAPManager* iapManager = nullptr;
  shared::ICurrencyService* currencyManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
};

}  // namespace monetisation
