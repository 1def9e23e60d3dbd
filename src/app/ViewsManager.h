// Shows the popups, each a small scene of its own loaded on top of the main scene: one at a
// time, in the order they were asked for. A popup may be preloaded so that showing it later is
// quick; the next queued popup loads only once the one on screen has been unloaded. Loads and
// unloads are polled once a frame by routines on the shared coroutine executor.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "platform/routines/Routine.h"
#include "shared/popups/IViewsManager.h"
#include "shared/popups/SceneViewInfo.h"

namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace platform::scenes {
class SceneManager;
}
namespace shared {
class CoroutineExecutor;
struct OnSceneViewLoadedSignal;
struct OnSceneViewUnloadingStartedSignal;
struct OnSceneViewUnloadedSignal;
}  // namespace shared

namespace app {

class ViewsManager : public shared::IViewsManager {
 public:
  using InfoList = std::vector<shared::SceneViewInfo*>;

  void Inject(platform::ioc::Injector& in);

  void ShowDialogPopup(shared::SceneViewType viewType, std::any sceneParameters = {}) override;
  void PreloadDialogPopup(shared::SceneViewType viewType) override;
  void RemoveDialogPopup(const platform::core::GameObject& popupChild) override;
  void RemoveDialogPopup(shared::SceneViewType viewType) override;
  bool HasDialogPopups() const override { return !dialogPopupsOrder.empty(); }

  const InfoList& ActiveSceneViews() const { return activeSceneViews; }
  const InfoList& LoadingSceneViews() const { return loadingSceneViews; }
  const InfoList& LoadedSceneViews() const { return loadedSceneViews; }
  const InfoList& DialogPopupsOrder() const { return dialogPopupsOrder; }

 private:
  shared::SceneViewInfo* NewInfo(shared::SceneViewType viewType, std::any parameters, bool activateOnLoaded);
  void Forget(shared::SceneViewInfo* info);
  // The preloaded popup, the one still loading, or a new load; the result heads the queue.
  shared::SceneViewInfo* ActivateOrLoad(shared::SceneViewType viewType, std::any parameters);
  void Load(shared::SceneViewInfo* info);
  void Activate(shared::SceneViewInfo* info);
  void Unload(shared::SceneViewInfo* info);
  // A popup whose scene could not be loaded leaves the queue, so the ones behind it still show.
  void Drop(shared::SceneViewInfo* info);
  void ShowHead();
  platform::routines::Routine Loading(shared::SceneViewInfo* info);
  platform::routines::Routine Unloading(shared::SceneViewInfo* info);

  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  platform::scenes::SceneManager* sceneManager = nullptr;
  platform::core::World* world = nullptr;
  shared::OnSceneViewLoadedSignal* onSceneViewLoadedSignal = nullptr;
  shared::OnSceneViewUnloadingStartedSignal* onSceneViewUnloadingStartedSignal = nullptr;
  shared::OnSceneViewUnloadedSignal* onSceneViewUnloadedSignal = nullptr;

  InfoList activeSceneViews;
  InfoList loadingSceneViews;
  InfoList loadedSceneViews;
  InfoList dialogPopupsOrder;
  // Every info alive, so that the signals' pointers stay valid until the unload has ended.
  std::vector<std::unique_ptr<shared::SceneViewInfo>> infos;
};

}  // namespace app
