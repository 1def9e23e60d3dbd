/*
 * Links the view's click signal to the pause dialog; the manager pointer is read at the press, not
 * at registration.
 */
#include "app/PauseButtonMediator.h"

#include "platform/ioc/Injector.h"
#include "shared/popups/IViewsManager.h"

namespace app {

void PauseButtonMediator::Inject(platform::ioc::Injector& in) { in(viewsManager); }

void PauseButtonMediator::OnRegister() {
  connections.Listen(view->OnClick, [this] { viewsManager->ShowDialogPopup(shared::SceneViewType::PausePopup); });
}

}  // namespace app
