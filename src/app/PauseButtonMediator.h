// Opens the pause dialog when the pause button is pressed; the button steps aside while the
// shop is open.
#pragma once

#include "app/PauseButtonView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace shared {
class IViewsManager;
struct HideShopPopupSignal;
struct ShowShopPopupSignal;
}  // namespace shared

namespace app {

class PauseButtonMediator : public platform::ioc::MediatorOf<PauseButtonView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  shared::IViewsManager* viewsManager = nullptr;
  shared::ShowShopPopupSignal* onShowShopPopupSignal = nullptr;
  shared::HideShopPopupSignal* onHideShopPopupSignal = nullptr;
};

}  // namespace app
