/*
 * Queues scene loads and unloads and carries them out in order at the start of a frame, while
 * LoadScene goes straight to DoLoad. The queue and the caller share each operation object, which
 * ProcessPending fills in and marks done.
 */
#include "platform/scenes/SceneManager.h"

#include "platform/core/Log.h"

namespace platform::scenes {

SceneManager::SceneManager(core::World& world, content::ContentLoader& loader) : world_(world), loader_(loader) {
  hook = world_.AddPhaseHook(core::World::Phase::FrameStart, [this] { ProcessPending(); });
  world_.SetFacility<SceneManager>(this);
}

// The hook captures this, so it must go first. Operations still queued are dropped and never
// report done.
SceneManager::~SceneManager() {
  world_.RemovePhaseHook(hook);
  if (world_.Facility<SceneManager>() == this) world_.SetFacility<SceneManager>(nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  pending.push_back({true, name, 0, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  // The name is resolved now, not when the unload runs, so a scene that is itself still queued for
  // loading is not found; -1 records that.
  core::Scene* scene = world_.GetSceneByName(name);
  pending.push_back({false, name, scene ? scene->handle() : -1, LoadSceneMode::Additive, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const core::Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = scene.name();
  pending.push_back({false, scene.name(), scene.handle(), LoadSceneMode::Additive, op});
  return op;
}

core::Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return DoLoad(name, mode); }

core::Scene* SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
  auto doc = loader_.LoadJson("Scenes/" + name);
  // The file is read before anything is unloaded, so a failed load leaves the open scenes as they
  // were.
  if (!doc) return nullptr;  // error logged by the loader
  if (mode == LoadSceneMode::Single)
    for (core::Scene* open : world_.scenes()) world_.UnloadScene(*open);
  core::Scene& scene = world_.CreateScene(name);
  // Set before building, so the new scene is already active while its objects are made. An
  // additive load takes over only if no scene is active.
  if (mode == LoadSceneMode::Single || !world_.activeScene()) world_.SetActiveScene(&scene);
  loader_.BuildScene(scene, *doc, "Scenes/" + name + ".json");
  if (onSceneLoaded) onSceneLoaded(scene);
  return &scene;
}

void SceneManager::ProcessPending() {
  // Operations queued while these run wait for the next frame.
  auto batch = std::move(pending);
  pending.clear();
  for (auto& p : batch) {
    if (p.load) {
      core::Scene* scene = DoLoad(p.name, p.mode);
      p.op->sceneHandle_ = scene ? scene->handle() : 0;
    } else {
      core::Scene* scene = world_.GetSceneByHandle(p.handle);
      if (scene && scene != &world_.dontDestroyOnLoadScene()) {
        // Read before the unload, after which the scene may be gone.
        p.op->sceneHandle_ = scene->handle();
        world_.UnloadScene(*scene);
      } else {
        core::Log::Warning("SceneManager -> no loaded scene to unload: " + p.name);
      }
    }
    // Failed operations complete too, with handle 0, so that a caller polling isDone does not wait
    // for ever.
    p.op->done = true;
  }
}

}  // namespace platform::scenes
