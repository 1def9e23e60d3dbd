// A scene object: a name, a tag, a layer, a transform in a tree, and components.
// Objects own their children and their components. Destroying an object is deferred to the
// end of the frame; until then it still answers queries but IsDestroyed() is true.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeCasts.h"

namespace platform::core {

class Scene;
class World;

class GameObject : public Object {
 public:
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0-31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const;
  bool CompareTag(std::string_view t) const { return tag == t; }
  // "MainScene: States/State_1/Barrack": where the object is, for messages about its fields.
  std::string PathInScene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), Component::HooksOf<T>(), {});
    return raw;
  }
  // For factories that know the type only at run time.
  Component* AttachComponent(std::unique_ptr<Component> component, uint8_t hooks, std::string_view typeName,
                             bool runLifeCycle = true);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = casts_->Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = casts_->Cast<T>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Children in sibling order.
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parent() const { return parent_; }

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  GameObject(World& world, Scene* scene, std::string objectName);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = casts_->Cast<T>(c.get())) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  void UpdateActiveInHierarchy(bool parentActive);
  void RunAwakeAndEnable();
  void SetSceneRecursive(Scene* scene);
  void MarkDestroyedRecursive();

  World* world_;
  TypeCasts* casts_;  // the world's
  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set true when placed in a scene
  bool constructing = false;        // being built by a loader: life cycle waits
};

}  // namespace platform::core
