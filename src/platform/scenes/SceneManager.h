// Loads scenes from content ("MainScene" is <content>/Scenes/MainScene.json) alone or on top
// of the open ones, and unloads them. Loads and unloads are asynchronous: they complete at the
// start of a later frame and are polled through their operation, as the loading screen and
// popups expect.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"

namespace platform::scenes {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  bool isDone() const { return done; }
  float progress() const { return done ? 1.f : 0.f; }
  // The scene this operation loaded or unloaded (by handle: it may be gone).
  int sceneHandle() const { return sceneHandle_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  bool done = false;
  int sceneHandle_ = 0;
  std::string sceneName_;
};

class SceneManager {
 public:
  SceneManager(core::World& world, content::ContentLoader& loader);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Queues a load; it happens at the start of the next frame. A missing scene file logs an
  // error and completes the operation with no scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const core::Scene& scene);
  // Loads at once (start-up and tests).
  core::Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  core::Scene* GetActiveScene() const { return world_.activeScene(); }
  void SetActiveScene(core::Scene& scene) { world_.SetActiveScene(&scene); }
  core::Scene* GetSceneByName(const std::string& name) const { return world_.GetSceneByName(name); }
  int sceneCount() const { return static_cast<int>(world_.scenes().size()); }
  bool HasPending() const { return !pending.empty(); }

  // Called after a scene's objects are built (and awake).
  std::function<void(core::Scene&)> onSceneLoaded;

  // Runs the queued operations; installed on World::Phase::FrameStart.
  void ProcessPending();

 private:
  struct Pending {
    bool load;
    std::string name;
    int handle;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  core::Scene* DoLoad(const std::string& name, LoadSceneMode mode);

  core::World& world_;
  content::ContentLoader& loader_;
  std::vector<Pending> pending;
  int hook = 0;
};

}  // namespace platform::scenes
