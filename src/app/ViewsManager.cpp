/*
 * Keeps a queue of popups whose head is the one shown or loading, and moves each popup's info
 * between lists as its scene loads, activates and unloads. infos owns the infos; the four lists
 * hold plain pointers to them, and Forget frees an info once no list names it. A shown popup goes
 * through ActivateOrLoad, and through Load and Loading if its scene is not there yet, to Activate;
 * Unload takes it off the queue, brings up the next head and leaves the scene to Unloading.
 */
#include "app/ViewsManager.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "platform/scenes/SceneManager.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/Signals.h"

namespace app {

namespace {

using shared::SceneViewInfo;
using shared::SceneViewType;

void Erase(ViewsManager::InfoList& list, const SceneViewInfo* info) {
  list.erase(std::remove(list.begin(), list.end(), info), list.end());
}

SceneViewInfo* FindType(const ViewsManager::InfoList& list, SceneViewType type) {
  auto it = std::find_if(list.begin(), list.end(), [type](const SceneViewInfo* i) { return i->Type == type; });
  return it == list.end() ? nullptr : *it;
}

}  // namespace

void ViewsManager::Inject(platform::ioc::Injector& in) {
  in(coroutineExecutor);
  in(sceneManager);
  in(world);
  in(onSceneViewLoadedSignal);
  in(onSceneViewUnloadingStartedSignal);
  in(onSceneViewUnloadedSignal);
}

SceneViewInfo* ViewsManager::NewInfo(SceneViewType viewType, std::any parameters, bool activateOnLoaded) {
  auto info = std::make_unique<SceneViewInfo>();
  info->Type = viewType;
  info->Parameters = std::move(parameters);
  info->ActivateOnLoaded = activateOnLoaded;
  infos.push_back(std::move(info));
  return infos.back().get();
}

// Frees the info, so callers must not touch it afterwards. Callers take it off the lists it should
// leave first, or the check below keeps it alive.
void ViewsManager::Forget(SceneViewInfo* info) {
  const auto in = [info](const InfoList& list) { return std::find(list.begin(), list.end(), info) != list.end(); };
  // Still named by a list (a waiting head replaced by a preloaded one is not): keep it.
  if (in(activeSceneViews) || in(loadingSceneViews) || in(loadedSceneViews) || in(dialogPopupsOrder)) return;
  infos.erase(std::remove_if(infos.begin(), infos.end(), [info](const auto& p) { return p.get() == info; }),
              infos.end());
}

void ViewsManager::ShowDialogPopup(SceneViewType viewType, std::any sceneParameters) {
  // Only the head is loaded. Behind another popup just the type and parameters are kept, in an
  // info that loads nothing until ShowHead reaches it.
  if (dialogPopupsOrder.empty()) {
    dialogPopupsOrder.push_back(ActivateOrLoad(viewType, std::move(sceneParameters)));
    return;
  }
  dialogPopupsOrder.push_back(NewInfo(viewType, std::move(sceneParameters), true));
}

// Active popups are not looked at, so a type now on screen can be preloaded for its next showing.
void ViewsManager::PreloadDialogPopup(SceneViewType viewType) {
  // One scene per popup: a second preload (the camp falls as the soldier dies) adds nothing.
  if (FindType(loadedSceneViews, viewType) || FindType(loadingSceneViews, viewType)) return;
  Load(NewInfo(viewType, {}, false));
}

SceneViewInfo* ViewsManager::ActivateOrLoad(SceneViewType viewType, std::any parameters) {
  if (SceneViewInfo* preloaded = FindType(loadedSceneViews, viewType)) {
    preloaded->Parameters = std::move(parameters);
    Activate(preloaded);
    return preloaded;
  }
  if (SceneViewInfo* loading = FindType(loadingSceneViews, viewType)) {
    // Loading reads this flag only after its wait, so a popup asked for in the middle of its
    // preload activates on arrival instead of being parked in loadedSceneViews.
    loading->ActivateOnLoaded = true;
    loading->Parameters = std::move(parameters);
    return loading;
  }
  SceneViewInfo* info = NewInfo(viewType, std::move(parameters), true);
  Load(info);
  return info;
}

void ViewsManager::Load(SceneViewInfo* info) {
  loadingSceneViews.push_back(info);
  coroutineExecutor->StartCoroutine(Loading(info));
}

platform::routines::Routine ViewsManager::Loading(SceneViewInfo* info) {
  const std::string name = shared::EnumHelper::ToDescription(info->Type);
  std::shared_ptr<platform::scenes::AsyncOperation> op =
      sceneManager->LoadSceneAsync(name, platform::scenes::LoadSceneMode::Additive);
  // The wait holds a plain pointer (`op` keeps the operation alive meanwhile): GCC 12 destroys
  // a lambda temporary of a co_await expression twice, which must not own anything.
  const platform::scenes::AsyncOperation* loading = op.get();
  co_await platform::routines::WaitUntil([loading] { return loading->isDone(); });
  // Done before the result is checked: on failure Drop ends in Forget, which would keep an info
  // still named by the loading list.
  Erase(loadingSceneViews, info);
  info->Scene = op->sceneHandle() != 0 ? world->GetSceneByHandle(op->sceneHandle()) : nullptr;
  if (!info->Scene) {
    shared::Debugger::LogError("ViewsManager -> No popup scene: " + name);
    info->Scene = nullptr;
    // May free info, so the routine ends right after it.
    Drop(info);
    co_return;
  }
  if (info->ActivateOnLoaded)
    Activate(info);
  else
    loadedSceneViews.push_back(info);
}

void ViewsManager::Activate(SceneViewInfo* info) {
  Erase(loadedSceneViews, info);
  activeSceneViews.push_back(info);
  onSceneViewLoadedSignal->Dispatch(info);
}

void ViewsManager::Drop(SceneViewInfo* info) {
  // Read before the erase, after which the front is already the next popup. A failed preload that
  // was never asked for is not in the queue, so it brings up nothing.
  const bool wasHead = !dialogPopupsOrder.empty() && dialogPopupsOrder.front() == info;
  Erase(dialogPopupsOrder, info);
  if (wasHead) ShowHead();
  Forget(info);
}

// Replaces the waiting entry with the info really shown. If B waits in the queue and was also
// preloaded, the preloaded info takes B's parameters and its place at the front, and the waiting
// one is freed.
void ViewsManager::ShowHead() {
  if (dialogPopupsOrder.empty()) return;
  SceneViewInfo* waiting = dialogPopupsOrder.front();
  SceneViewInfo* shown = ActivateOrLoad(waiting->Type, waiting->Parameters);
  dialogPopupsOrder.front() = shown;
  if (shown != waiting) Forget(waiting);
}

void ViewsManager::RemoveDialogPopup(const platform::core::GameObject& popupChild) {
  const platform::core::Scene* scene = popupChild.scene();
  // The scene test keeps a child without a scene from matching an info whose Scene is null. A
  // popup already unloading has left activeSceneViews, so removing it again does nothing.
  auto it = std::find_if(activeSceneViews.begin(), activeSceneViews.end(),
                         [scene](const SceneViewInfo* i) { return scene && i->Scene == scene; });
  if (it != activeSceneViews.end()) Unload(*it);
}

void ViewsManager::RemoveDialogPopup(SceneViewType viewType) {
  if (SceneViewInfo* info = FindType(activeSceneViews, viewType)) Unload(info);
}

// The next head is brought up first: if it was preloaded, its loaded signal comes before this
// popup's unloading signal. An active popup that is not the head leaves the queue as it is.
void ViewsManager::Unload(SceneViewInfo* info) {
  if (!dialogPopupsOrder.empty() && dialogPopupsOrder.front() == info) {
    dialogPopupsOrder.erase(dialogPopupsOrder.begin());
    ShowHead();
  }
  Erase(activeSceneViews, info);
  onSceneViewUnloadingStartedSignal->Dispatch(info);
  coroutineExecutor->StartCoroutine(Unloading(info));
}

platform::routines::Routine ViewsManager::Unloading(SceneViewInfo* info) {
  if (info->Scene) {
    std::shared_ptr<platform::scenes::AsyncOperation> op = sceneManager->UnloadSceneAsync(*info->Scene);
    const platform::scenes::AsyncOperation* unloading = op.get();  // as in Loading
    co_await platform::routines::WaitUntil([unloading] { return unloading->isDone(); });
  }
  // Cleared before the signal, so listeners get an info that no longer points at the unloaded
  // scene. Forget comes last because the signal still passes the info.
  info->Scene = nullptr;
  onSceneViewUnloadedSignal->Dispatch(info);
  Forget(info);
}

}  // namespace app
