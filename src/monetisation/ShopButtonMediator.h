// Shows the shop button from the state the shop opens at (checked at registration and at
// every level start), hides it for good when the shop is switched off, and opens the shop.
#pragma once

#include "monetisation/ShopButtonView.h"
#include "platform/ioc/Mediator.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class ICampaignProgress;
class RemoteConfigOptions;
}  // namespace data
namespace analytics {
class EventsManager;
}
namespace shared {
class IViewsManager;
struct LevelPlayStartSignal;
}  // namespace shared

namespace monetisation {

class ShopButtonMediator : public platform::ioc::Mediator {
 public:
  ShopButtonView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void UpdateShown();

  shared::IViewsManager* viewsManager = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
};

}  // namespace monetisation
