// The behaviour half of every popup scene. It waits for the views manager to announce its own
// scene, then runs Init with the popup's parameters (concrete popups show their view there);
// when the view has faded out it hides its object and asks for the scene to be unloaded, and
// when the unloading starts Remove runs once. Concrete mediators return their view from
// BasePopupView and call this class's Inject from theirs.
#pragma once

#include <any>

#include "platform/ioc/Connections.h"
#include "platform/ioc/Mediator.h"

namespace platform::ioc {
class Injector;
}

namespace shared {

class BaseScenePopupView;
class IViewsManager;
struct OnSceneViewLoadedSignal;
struct OnSceneViewUnloadingStartedSignal;
struct SceneViewInfo;

class BaseScenePopupMediator : public platform::ioc::Mediator {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

  virtual BaseScenePopupView* BasePopupView() const = 0;

  // The popup's scene has been shown: listen to the view and set it up.
  virtual void Init(const std::any& sceneParameters);
  // Once, when the popup's scene starts unloading.
  virtual void Remove() {}
  virtual void ProcessSceneViewLoaded(SceneViewInfo* sceneInfo);
  virtual void ProcessSceneViewUnloading(SceneViewInfo* sceneInfo);
  virtual void ProcessHidden();
  virtual void ProcessShown() {}

  bool IsRemoved() const { return isRemoved; }

 protected:
  IViewsManager* viewsManager = nullptr;

 private:
  bool OwnScene(const SceneViewInfo* sceneInfo) const;

  OnSceneViewLoadedSignal* onSceneViewLoadedSignal = nullptr;
  OnSceneViewUnloadingStartedSignal* onSceneViewUnloadingStartedSignal = nullptr;
  // The view's signals, apart from the mediator's own, so they can go first on removal.
  platform::ioc::Connections viewConnections;
  bool isRemoved = false;
};

}  // namespace shared
