/*
 * Keeps an object's active state in step with its tree and runs the component hooks that follow
 * from it. A change starts in SetActive, and UpdateActiveInHierarchy carries it down, the object's
 * own components before its children. Hooks may call back into the same object, so flags are set
 * before a hook runs and tested again after it.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace platform::core {

GameObject::GameObject(World& world, Scene* scene, std::string objectName)
    : name(std::move(objectName)), world_(&world), casts_(&world.casts()), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components, so that nothing sees a half-destroyed parent.
  children_.clear();
  components_.clear();
}

Scene* GameObject::scene() const { return scene_; }

std::string GameObject::PathInScene() const {
  std::string path = name;
  for (const Transform* up = transform_.parent(); up; up = up->parent()) path = up->gameObject().name + "/" + path;
  return (scene_ ? scene_->name() : std::string("(no scene)")) + ": " + path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t hooks, std::string_view typeName,
                                       bool runLifeCycle) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->hooks_ = hooks;
  raw->typeName_ = typeName;
  components_.push_back(std::move(component));
  if (runLifeCycle && activeInHierarchy_) {
    // Set before the call, so that an Awake which switches the object off and on does not run
    // twice.
    raw->awakened_ = true;
    raw->Awake();
    // Awake may have disabled, destroyed or already enabled this component, or deactivated its
    // object.
    if (raw->enabled_ && activeInHierarchy_ && !raw->enabledCalled && !raw->IsDestroyed())
      world_->EnableComponent(*raw);
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  // A root has no parent to ask, so being in a scene counts as an active parent.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !constructing && scene_ != nullptr && !IsDestroyed();
  // An unchanged state ends the walk: below an inactive parent, a child's SetActive changes only
  // activeSelf_.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    RunAwakeAndEnable();
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (c.enabledCalled) world_->DisableComponent(c);
    }
  }
  // Passes the member rather than `now`, because a hook above may have changed it again.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::RunAwakeAndEnable() {
  // Index loop: Awake may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!activeInHierarchy_) return;  // an Awake deactivated the object
    Component& c = *components_[i];
    if (c.IsDestroyed()) continue;
    if (!c.awakened_) {
      c.awakened_ = true;
      c.Awake();
    }
    if (c.enabled_ && activeInHierarchy_ && !c.enabledCalled && !c.IsDestroyed()) world_->EnableComponent(c);
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::MarkDestroyedRecursive() {
  MarkDestroyed();
  for (auto& c : components_) c->MarkDestroyed();
  for (auto& child : children_) child->MarkDestroyedRecursive();
}

}  // namespace platform::core
