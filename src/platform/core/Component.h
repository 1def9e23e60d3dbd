// A behaviour attached to a game object. The world calls its life-cycle hooks:
// Awake once when its object is first active, OnEnable/OnDisable on every change of
// isActiveAndEnabled, Start before its first Update, Update/LateUpdate every frame,
// FixedUpdate every physics step, OnDestroy when it goes away (after OnDisable).
// Only components that override Update, FixedUpdate or LateUpdate are called for them,
// so idle components cost nothing per frame.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform::content {
class FieldVisitor;
}

namespace platform::core {

class GameObject;
class Transform;
class World;
struct Time;
class Random;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool awakened() const { return awakened_; }

  // The registered type name ("PlayerCharacterView"), set when made through the registry.
  std::string_view TypeName() const { return typeName_; }

  // Designer fields: loading, saving and the debug panel all go through this list.
  virtual void Visit(content::FieldVisitor& visitor) {}

  // Life cycle (see above).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Trigger volumes: the other object entered, stays (every physics step) or left.
  virtual void OnTriggerEnter(GameObject& other) {}
  virtual void OnTriggerStay(GameObject& other) {}
  virtual void OnTriggerExit(GameObject& other) {}

  // Application notifications, sent to every component of every loaded scene.
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  enum Hook : uint8_t { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4, HookTriggerStay = 8 };

  // Which per-frame hooks T overrides, found at compile time from the declared member types
  // (a trigger's stay is sent every physics step, so it counts as one).
  template <class T>
  static constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(GameObject&)>)
      hooks |= HookTriggerStay;
    return hooks;
  }
  bool HasHook(Hook hook) const { return (hooks_ & hook) != 0; }

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  std::string_view typeName_;
  uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  int updateSlot = -1, fixedSlot = -1, lateSlot = -1;
  bool startQueued = false;
};

}  // namespace platform::core
