// Opens the pause dialog when the pause button is pressed.
#pragma once

#include "app/PauseButtonView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace shared {
class IViewsManager;
}

namespace app {

class PauseButtonMediator : public platform::ioc::MediatorOf<PauseButtonView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  shared::IViewsManager* viewsManager = nullptr;
};

}  // namespace app
