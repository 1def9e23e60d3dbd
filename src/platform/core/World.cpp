/*
 * Owns the scenes, runs the life cycle of objects and components, and drives the frame. Enabling a
 * component enters it in the call lists its hooks ask for and queues its Start; Frame then works
 * through those lists between the phase hooks. Destroy only marks and queues, and
 * RunPendingDestroys frees the memory near the end of the frame. Handlers may change the lists
 * during a pass, because removal leaves holes that Compact closes afterwards.
 */
#include "platform/core/World.h"

#include <algorithm>

namespace platform::core {

World::World() {
  scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad", 0));
  persistent = scenes_.back().get();
}

World::~World() {
  // Lets UnloadScene drop the persistent scene too, and stops it from choosing a new active scene
  // on the way.
  tearingDown = true;
  // Scenes go last-loaded first; each object gets OnDisable/OnDestroy like any destruction.
  while (scenes_.size() > 1) UnloadScene(*scenes_.back());
  UnloadScene(*persistent);
}

Scene& World::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(*this, name, nextSceneHandle++));
  Scene& scene = *scenes_.back();
  if (!activeScene_) activeScene_ = &scene;
  return scene;
}

// A scene being unloaded is passed over, so an OnDestroy handler that looks up its name can't get
// the one that is going away.
Scene* World::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s.get() != persistent && s->name_ == name && !s->unloading) return s.get();
  return nullptr;
}

Scene* World::GetSceneByHandle(int handle) const {
  for (auto& s : scenes_)
    if (s->handle_ == handle) return s.get();
  return nullptr;
}

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s.get() != persistent) out.push_back(s.get());
  return out;
}

void World::UnloadScene(Scene& scene) {
  scene.unloading = true;
  // Roots are destroyed one by one; OnDestroy handlers may add or remove roots meanwhile.
  while (!scene.roots_.empty()) DestroyImmediate(*scene.roots_.back());
  scene.loaded_ = false;
  // Outside teardown the persistent scene is only emptied and stays in the list.
  if (&scene == persistent && !tearingDown) return;
  if (activeScene_ == &scene) activeScene_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it != scenes_.end()) {
    std::unique_ptr<Scene> keep = std::move(*it);
    scenes_.erase(it);
    if (!activeScene_ && !tearingDown) {
      // There is no break, so the last match wins: with scenes B and C left, C, the later created,
      // becomes active.
      for (auto& s : scenes_)
        if (s.get() != persistent) activeScene_ = s.get();
    }
  }
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent) return;
  auto* list = OwnerList(*root);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == root; });
  auto self = std::move(*it);
  list->erase(it);
  persistent->roots_.push_back(std::move(self));
  root->SetSceneRecursive(persistent);
}

GameObject& World::CreateGameObject(std::string name, Transform* parent, Scene* scene, bool deferLifeCycle) {
  if (!scene) scene = parent ? parent->gameObject().scene_ : activeScene_;
  if (!scene) scene = &CreateScene("Untitled");
  std::unique_ptr<GameObject> object(new GameObject(*this, scene, std::move(name)));
  GameObject* raw = object.get();
  // A child of an object under construction is under construction too, until FinishConstruction
  // clears the whole tree.
  raw->constructing = deferLifeCycle || (parent && parent->gameObject().constructing);
  if (parent) {
    raw->parent_ = &parent->gameObject();
    raw->parent_->children_.push_back(std::move(object));
  } else {
    scene->roots_.push_back(std::move(object));
  }
  raw->UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy_ : true);
  return *raw;
}

void World::FinishConstruction(GameObject& root) {
  std::function<void(GameObject&)> clear = [&](GameObject& o) {
    o.constructing = false;
    for (auto& c : o.children_) clear(*c);
  };
  // The entire tree is cleared before the activity update, which would otherwise meet children
  // still flagged as constructing.
  clear(root);
  root.UpdateActiveInHierarchy(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void World::Destroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  object.MarkDestroyedRecursive();
  // The life token tells RunPendingDestroys whether the object still exists by then; it may
  // already have gone with its parent.
  pendingObjects.emplace_back(&object, object.LifeToken());
}

void World::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  component.MarkDestroyed();
  pendingComponents.emplace_back(&component, component.LifeToken());
}

// The list that holds the object's unique_ptr. Null when it has neither parent nor scene, which
// callers must check.
std::vector<std::unique_ptr<GameObject>>* World::OwnerList(GameObject& object) {
  if (object.parent_) return &object.parent_->children_;
  if (object.scene_) return &object.scene_->roots_;
  return nullptr;
}

// Sends the farewell calls without freeing the object: its own OnDisable, then the children's
// calls in full, then its own OnDestroy, so children go before their parent. Index loops tolerate
// handlers that add components or children.
void World::NotifyDestroyTree(GameObject& object) {
  object.MarkDestroyedRecursive();
  if (object.activeInHierarchy_) {
    // Deactivate first: every enabled component hears OnDisable before any OnDestroy.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      if (c.enabledCalled) DisableComponent(c);
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroyTree(*object.children_[i]);
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enabledCalled) DisableComponent(c);
    if (c.awakened_) {
      // Cleared before the call, so a second pass over the same component can't send OnDestroy
      // twice.
      c.awakened_ = false;
      c.OnDestroy();
    }
  }
}

void World::DestroyImmediate(GameObject& object) {
  NotifyDestroyTree(object);
  auto* list = OwnerList(object);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == &object; });
  if (it == list->end()) return;
  // Taken out of the list before it is freed, so destructors run against a list that no longer
  // holds the object.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list->erase(it);
  doomed.reset();
}

void World::DestroyComponentNow(Component& c) {
  if (c.enabledCalled) DisableComponent(c);
  if (c.awakened_) {
    c.awakened_ = false;
    c.OnDestroy();
  }
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
  }
}

// Searches depth first, scene by scene, with the persistent one first. An inactive object is
// skipped with everything below it.
GameObject* World::Find(std::string_view name) const {
  std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
    if (!o.activeInHierarchy_) return nullptr;
    if (o.name == name) return &o;
    for (auto& c : o.children_)
      if (auto* f = search(*c)) return f;
    return nullptr;
  };
  for (auto& s : scenes_)
    for (auto& r : s->roots_)
      if (auto* f = search(*r)) return f;
  return nullptr;
}

// Visits inactive objects too, parents before children. fn may add objects, which are then visited
// as well, but must not add or remove scenes, since the outer loop iterates over scenes_ directly.
void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
}

void World::CallList::Add(Component* c, int& slot) {
  slot = static_cast<int>(items.size());
  items.push_back(c);
}

// Leaves a hole instead of erasing, so the indexes of a running CallEach don't shift. A slot of -1
// means not listed, which lets DisableComponent call this for all three lists.
void World::CallList::Remove(int& slot) {
  if (slot < 0) return;
  items[static_cast<size_t>(slot)] = nullptr;
  ++holes;
  slot = -1;
}

// Closes the holes in order and rewrites the slots: [A, null, C] becomes [A, C] and C's slot goes
// from 2 to 1. Must not run while CallEach is on the list.
void World::CallList::Compact(int Component::*slotMember) {
  if (holes == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    items[out] = items[i];
    items[out]->*slotMember = static_cast<int>(out);
    ++out;
  }
  items.resize(out);
  holes = 0;
}

void World::EnableComponent(Component& c) {
  c.enabledCalled = true;
  if (c.hooks_ & Component::HookUpdate) update.Add(&c, c.updateSlot);
  if (c.hooks_ & Component::HookFixedUpdate) fixedUpdate.Add(&c, c.fixedSlot);
  if (c.hooks_ & Component::HookLateUpdate) lateUpdate.Add(&c, c.lateSlot);
  if (!c.started_ && !c.startQueued) {
    c.startQueued = true;
    startQueue.emplace_back(&c);
  }
  // Comes last, so a handler that disables the component again finds its slots and flags already
  // set.
  c.OnEnable();
}

void World::DisableComponent(Component& c) {
  c.enabledCalled = false;
  update.Remove(c.updateSlot);
  fixedUpdate.Remove(c.fixedSlot);
  lateUpdate.Remove(c.lateSlot);
  c.OnDisable();
}

void World::RunStarts() {
  // Index loop: a Start may enable further components, which start in this pass too.
  for (size_t i = 0; i < startQueue.size(); ++i) {
    Component* c = startQueue[i].Get();
    if (!c) continue;
    c->startQueued = false;
    if (c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again on its next OnEnable
    // Set before the call, so Start runs once even if it disables and enables its own component.
    c->started_ = true;
    c->Start();
  }
  startQueue.clear();
}

int World::AddPhaseHook(Phase phase, std::function<void()> hook) {
  const int id = nextHookId++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void World::RemovePhaseHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; }), hooks_.end());
}

void World::RunHooks(Phase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) {
      auto fn = hooks_[i].fn;  // a hook may add or remove hooks
      fn();
    }
}

static void CallEach(std::vector<Component*>& items, void (Component::*method)()) {
  const size_t count = items.size();  // components enabled meanwhile wait for the next frame
  for (size_t i = 0; i < count; ++i)
    if (Component* c = items[i]; c && !c->IsDestroyed()) (c->*method)();
}

// Spends scaled frame time in whole steps and carries the rest: 0.05 s at a step of 0.02 runs two
// and keeps 0.01. With the default settings maxSteps is 0.333 / 0.02, cut to 16, plus 1.
void World::RunFixedSteps() {
  const float step = time_.fixedDeltaTime;
  if (step <= 0) return;
  fixedAccumulator += time_.deltaTime;
  // Never let a long frame pile up unbounded work.
  const int maxSteps = static_cast<int>(time_.maximumDeltaTime / step) + 1;
  int steps = 0;
  while (fixedAccumulator + 1e-6f >= step && steps < maxSteps) {
    fixedAccumulator -= step;
    ++steps;
    time_.inFixedTimeStep = true;
    time_.fixedTime += step;
    // Lets a component's Start come before its first FixedUpdate.
    RunStarts();
    CallEach(fixedUpdate.items, &Component::FixedUpdate);
    RunHooks(Phase::PhysicsStep);
    time_.inFixedTimeStep = false;
    fixedUpdate.Compact(&Component::fixedSlot);
  }
  // At the limit at most one step is carried on: with 0.667 s due, 17 steps run and the remaining
  // 0.327 is cut to 0.02.
  if (steps == maxSteps) fixedAccumulator = std::min(fixedAccumulator, step);
}

void World::Frame(float unscaledDeltaTime) {
  time_.unscaledDeltaTime = unscaledDeltaTime;
  const float clamped = std::min(unscaledDeltaTime, time_.maximumDeltaTime);
  time_.deltaTime = clamped * time_.timeScale;
  // Takes the unclamped value: a 1 s hitch adds 1 here but, at the default maximum, only 0.333
  // times the time scale to time.
  time_.unscaledTime += unscaledDeltaTime;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  RunHooks(Phase::FrameStart);
  RunHooks(Phase::Input);
  RunFixedSteps();
  RunStarts();
  CallEach(update.items, &Component::Update);
  RunHooks(Phase::Routines);
  RunHooks(Phase::Tweens);
  // Catches components enabled by Update, routines or tweens, so they start before their first
  // LateUpdate.
  RunStarts();
  CallEach(lateUpdate.items, &Component::LateUpdate);
  RunHooks(Phase::Render);
  RunHooks(Phase::EndOfFrame);
  // Runs after the render and end-of-frame hooks, so objects queued by Destroy are still in memory
  // for them, and before Compact, which then closes the holes these destroys leave.
  RunPendingDestroys();
  update.Compact(&Component::updateSlot);
  lateUpdate.Compact(&Component::lateSlot);
}

void World::RunPendingDestroys() {
  // Destroy handlers may destroy more; loop until nothing is left.
  while (!pendingObjects.empty() || !pendingComponents.empty()) {
    // Moved out first, since handlers may queue more while the loop runs. Components go before
    // objects, and an expired token means the memory went with an earlier destroy.
    auto components = std::move(pendingComponents);
    pendingComponents.clear();
    for (auto& [component, token] : components)
      if (!token.expired()) DestroyComponentNow(*component);
    auto objects = std::move(pendingObjects);
    pendingObjects.clear();
    for (auto& [object, token] : objects)
      if (!token.expired()) DestroyImmediate(*object);
  }
}

void World::Broadcast(const std::function<void(Component&)>& fn) {
  ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy_) return;
    for (size_t i = 0; i < o.components_.size(); ++i)
      if (o.components_[i]->isActiveAndEnabled()) fn(*o.components_[i]);
  });
}

void World::SendApplicationPause(bool paused) {
  Broadcast([&](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
  Broadcast([&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
  Broadcast([&](Component& c) { c.OnApplicationQuit(); });
}

size_t World::UpdatingCount() const { return update.items.size() - update.holes; }

// Keeps at most one entry per type; null removes it. The pointer is stored bare and not freed
// here, so the caller keeps ownership.
void World::SetFacility(const std::type_info& type, void* facility) {
  for (auto it = facilities.begin(); it != facilities.end(); ++it) {
    if (*it->first != type) continue;
    if (facility)
      it->second = facility;
    else
      facilities.erase(it);
    return;
  }
  if (facility) facilities.emplace_back(&type, facility);
}

void* World::FindFacility(const std::type_info& type) const {
  // The same type's identity object is nearly always the same one: compare addresses first,
  // names only when that finds nothing.
  for (const auto& [known, facility] : facilities)
    if (known == &type) return facility;
  for (const auto& [known, facility] : facilities)
    if (*known == type) return facility;
  return nullptr;
}

}  // namespace platform::core
