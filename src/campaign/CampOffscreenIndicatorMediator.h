// The camp marker's mediator: the marker tracks the camp's body and hears the camp's health
// changes and hits.
#pragma once

#include "campaign/CampOffscreenIndicatorView.h"
#include "platform/ioc/Mediator.h"

namespace shared {
struct OnPlayerCampAttackedSignal;
struct OnPlayerCampHealthChangeSignal;
}  // namespace shared
namespace data {
class CommonOptions;
}

namespace platform::ioc {
class Injector;
}

namespace campaign {

class CampOffscreenIndicatorMediator : public platform::ioc::Mediator {
 public:
  CampOffscreenIndicatorView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  data::CommonOptions* commonOptions = nullptr;
  shared::OnPlayerCampHealthChangeSignal* onPlayerCampHealthChangeSignal = nullptr;
  shared::OnPlayerCampAttackedSignal* onPlayerCampAttackedSignal = nullptr;
};

}  // namespace campaign
