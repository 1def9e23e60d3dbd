/*
 * Picks out of the scene-loaded and unloading-started signals the records of the scene that holds
 * its own view, and drives that popup from Init to Remove. Hiding only asks the views manager to
 * unload; cleanup waits for the unloading signal. Once isRemoved is set, both handlers ignore
 * further signals.
 */
#include "shared/popups/BaseScenePopupMediator.h"

#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"
#include "shared/popups/BaseScenePopupView.h"
#include "shared/popups/IViewsManager.h"
#include "shared/popups/SceneViewInfo.h"

namespace shared {

void BaseScenePopupMediator::Inject(platform::ioc::Injector& in) {
  in(viewsManager);
  in(onSceneViewLoadedSignal);
  in(onSceneViewUnloadingStartedSignal);
}

void BaseScenePopupMediator::OnRegister() {
  connections.Listen(onSceneViewLoadedSignal, [this](SceneViewInfo* info) { ProcessSceneViewLoaded(info); });
  connections.Listen(onSceneViewUnloadingStartedSignal,
                     [this](SceneViewInfo* info) { ProcessSceneViewUnloading(info); });
}

bool BaseScenePopupMediator::OwnScene(const SceneViewInfo* sceneInfo) const {
  const BaseScenePopupView* view = BasePopupView();
  // A record whose Scene is still null belongs to no popup, even if the view's object has no scene
  // either.
  return sceneInfo && view && sceneInfo->Scene && sceneInfo->Scene == view->gameObject().scene();
}

void BaseScenePopupMediator::ProcessSceneViewLoaded(SceneViewInfo* sceneInfo) {
  if (isRemoved || !OwnScene(sceneInfo)) return;
  Init(sceneInfo->Parameters);
}

void BaseScenePopupMediator::Init(const std::any&) {
  BaseScenePopupView* view = BasePopupView();
  // Init can run again for the same view; dropping the old links first keeps one fade from being
  // handled twice.
  viewConnections.DisconnectAll();
  viewConnections.Listen(view->OnShown, [this] { ProcessShown(); });
  viewConnections.Listen(view->OnHidden, [this] { ProcessHidden(); });
  view->Init();
}

void BaseScenePopupMediator::ProcessHidden() {
  BaseScenePopupView* view = BasePopupView();
  view->gameObject().SetActive(false);
  viewsManager->RemoveDialogPopup(view->gameObject());
}

void BaseScenePopupMediator::ProcessSceneViewUnloading(SceneViewInfo* sceneInfo) {
  if (isRemoved || !OwnScene(sceneInfo)) return;
  // Set before Remove, so an unloading signal raised from inside it stops at the guard above.
  isRemoved = true;
  Remove();
  viewConnections.DisconnectAll();
  connections.DisconnectAll();
}

}  // namespace shared
