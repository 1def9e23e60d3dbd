// Presents the offer it is opened with: fills the panel (its countdown runs to the end of the
// featured period), sends the buy tap to the offer bookkeeping, and closes once the offer has
// been granted. Opened without an offer it logs the fault and closes.
#pragma once

#include "monetisation/BaseOfferPopupView.h"
#include "platform/ioc/Connections.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace data {
class DataManager;
struct OfferData;
}  // namespace data
namespace analytics {
class EventsManager;
}
namespace shared {
struct OfferAppliedSignal;
}

namespace monetisation {

class IAPManager;

class BaseOfferPopupMediator : public shared::BaseScenePopupMediator {
 public:
  BaseOfferPopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override;
  void Remove() override;

 private:
  void Hide();

  data::DataManager* dataManager = nullptr;
  IAPManager* iapManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::OfferAppliedSignal* offerAppliedSignal = nullptr;
  const data::OfferData* offer = nullptr;
  platform::ioc::Connections offerEvents;
  bool hidden = false;
};

}  // namespace monetisation
