/*
 * Saves the mark that the hint was shown before opening its view, both within Init, so dataManager
 * must be injected before Init runs.
 */
#include "app/AvoidCollisionMediator.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"

namespace app {

void AvoidCollisionMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(dataManager);
}

void AvoidCollisionMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  Show();
}

void AvoidCollisionMediator::Show() {
  dataManager->SaveAvoidCollisionPopupShown();
  view->Show();
}

}  // namespace app
