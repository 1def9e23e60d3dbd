// Grants an offer's items (the buyer or first-time list), locks the offer when it may not be
// taken again at once, makes the player a buyer after the first paid offer, saves and tells
// the shop and popups. An offer that is already locked is refused, so a second tap on a buy
// button before the panel closes grants nothing twice.
#pragma once

#include <string>

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class RemoteConfigOptions;
struct ItemData;
}  // namespace data
namespace analytics {
class EventsManager;
}
namespace shared {
class IAdsManager;
class ICurrencyService;
struct FirstPurchaseSignal;
struct OfferAppliedSignal;
struct PlayerStatsUpdatedSignal;
}  // namespace shared

namespace monetisation {

class IAPManager;

class ApplyOfferCommand : public platform::ioc::Command {
 public:
  std::string OfferId;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  void Grant(const data::ItemData& item);

  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  IAPManager* iapManager = nullptr;
  data::DataManager* dataManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  shared::ICurrencyService* currencyManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  shared::OfferAppliedSignal* offerAppliedSignal = nullptr;
  shared::FirstPurchaseSignal* firstPurchaseSignal = nullptr;
};

}  // namespace monetisation
