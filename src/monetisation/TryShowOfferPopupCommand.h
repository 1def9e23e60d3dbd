// Decides at one of three moments (entering the game, the last wave's start, closing the
// state-win popup) whether the featured offer is presented full-screen. Closing the win
// popup of the starter-pack state always presents it, whatever the moment's switch says.
#pragma once

#include "platform/ioc/Command.h"
#include "shared/SharedEnums.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class RemoteConfigOptions;
class ICampaignProgress;
}  // namespace data
namespace shared {
class IViewsManager;
}

namespace monetisation {

class IAPManager;

class TryShowOfferPopupCommand : public platform::ioc::Command {
 public:
  shared::ShowingOrderPopupCase ShowingCase = shared::ShowingOrderPopupCase::OnGameEntered;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  shared::IViewsManager* viewsManager = nullptr;
  IAPManager* iapManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
};

}  // namespace monetisation
