// Base of everything that lives in a world and can be destroyed (objects, components).
// A WeakRef to an Object turns null once the object's memory is gone, so tweens, routines
// and listeners can hold on to scene objects without keeping them alive or touching freed memory.
#pragma once

#include <memory>

namespace platform::core {

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<char>& LifeToken() const { return life_; }
  // True from the Destroy call on, even while the memory still waits for the end of the frame.
  bool IsDestroyed() const { return destroyed; }

 private:
  friend class World;
  friend class GameObject;
  void MarkDestroyed() { destroyed = true; }

  std::shared_ptr<char> life_;
  bool destroyed = false;
};

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) : ptr(object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) token = object->LifeToken();
  }
  // Null once the object is freed or destroyed.
  T* Get() const { return (token.expired() || !ptr || ptr->IsDestroyed()) ? nullptr : ptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
  void Reset() {
    ptr = nullptr;
    token.reset();
  }
  // True when the ref once pointed at something that is now gone.
  bool Expired() const { return ptr != nullptr && Get() == nullptr; }

 private:
  T* ptr = nullptr;
  std::weak_ptr<char> token;
};

}  // namespace platform::core
