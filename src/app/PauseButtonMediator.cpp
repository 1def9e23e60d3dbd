/*
 * Links the pause button's view to the popup system through listeners held in connections. The
 * pointers from Inject must be set first, since OnRegister and its press handler rely on them.
 */
#include "app/PauseButtonMediator.h"

#include "platform/ioc/Injector.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace app {

void PauseButtonMediator::Inject(platform::ioc::Injector& in) {
  in(viewsManager);
  in(onShowShopPopupSignal);
  in(onHideShopPopupSignal);
}

void PauseButtonMediator::OnRegister() {
  connections.Listen(view->OnClick, [this] { viewsManager->ShowDialogPopup(shared::SceneViewType::PausePopup); });
  connections.Listen(onShowShopPopupSignal, [this] { view->Hide(); });
  connections.Listen(onHideShopPopupSignal, [this] { view->Show(); });
}

}  // namespace app
