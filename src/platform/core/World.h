// The world: every loaded scene with its objects, the frame loop, time, random numbers and
// the engine facilities (physics, tweens, routines, rendering...) that plug into the loop.
// The order of one frame is written down in README.md of this folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform::core {

class World {
 public:
  enum class Phase { FrameStart, Input, PhysicsStep, Routines, Tweens, Render, EndOfFrame, Count };

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  // Component look-ups by type (GameObject::GetComponent) answer through this table.
  TypeCasts& casts() { return casts_; }

  // Scenes.
  Scene& CreateScene(const std::string& name);
  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetSceneByHandle(int handle) const;
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  Scene& dontDestroyOnLoadScene() { return *persistent; }
  // Loaded scenes in load order (the persistent scene is not among them).
  std::vector<Scene*> scenes() const;
  // Destroys every object of the scene now and forgets the scene.
  void UnloadScene(Scene& scene);
  void DontDestroyOnLoad(GameObject& object);

  // Objects. A new object is a root of the scene (the active one by default) or a child of
  // parent. With deferLifeCycle the object and what is added under it wait for
  // FinishConstruction before Awake/OnEnable run (loaders fill fields in between).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr,
                               bool deferLifeCycle = false);
  void FinishConstruction(GameObject& root);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  // First active object with this name in the loaded scenes.
  GameObject* Find(std::string_view name) const;
  // Every object of the loaded scenes, depth-first (active or not).
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  // Facilities: one instance per type, owned elsewhere (by the application or a test).
  template <class T>
  void SetFacility(T* facility) {
    SetFacility(typeid(T), facility);
  }
  // A short list searched by the type's identity: hot paths ask for facilities every frame.
  template <class T>
  T* Facility() const {
    return static_cast<T*>(FindFacility(typeid(T)));
  }

  // The frame loop.
  int AddPhaseHook(Phase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);
  // Runs one frame of the given real duration.
  void Frame(float unscaledDeltaTime);
  // The physics steps part of a frame; used by Frame and by tests that step physics alone.
  void RunFixedSteps();

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Number of components currently called each frame for Update (for benchmarks and tests).
  size_t UpdatingCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  struct CallList {
    std::vector<Component*> items;
    size_t holes = 0;
    void Add(Component* c, int& slot);
    void Remove(int& slot);
    void Compact(int Component::*slotMember);
  };

  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void DestroyComponentNow(Component& c);
  void RunStarts();
  void RunHooks(Phase phase);
  void RunPendingDestroys();
  void Broadcast(const std::function<void(Component&)>& fn);
  void NotifyDestroyTree(GameObject& object);
  std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject& object);

  Time time_;
  Random random_;
  TypeCasts casts_;
  float fixedAccumulator = 0;
  int nextSceneHandle = 1;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* persistent = nullptr;
  Scene* activeScene_ = nullptr;
  void SetFacility(const std::type_info& type, void* facility);
  void* FindFacility(const std::type_info& type) const;
  std::vector<std::pair<const std::type_info*, void*>> facilities;
  std::vector<Hook> hooks_;
  int nextHookId = 1;
  CallList update, fixedUpdate, lateUpdate;
  std::vector<WeakRef<Component>> startQueue;
  // Marked destroyed but not yet freed: the memory token tells whether a parent took them along.
  std::vector<std::pair<GameObject*, std::weak_ptr<char>>> pendingObjects;
  std::vector<std::pair<Component*, std::weak_ptr<char>>> pendingComponents;
  bool tearingDown = false;
};

}  // namespace platform::core
