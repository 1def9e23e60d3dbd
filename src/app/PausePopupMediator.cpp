/*
 * Lets the base class take the scene parameters before the view is shown.
 */
#include "app/PausePopupMediator.h"

namespace app {

void PausePopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  view->Show();
}

}  // namespace app
