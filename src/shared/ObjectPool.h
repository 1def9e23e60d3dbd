// The pool of one kind of pooled scene object (an enemy type, a bullet type, an effect, a
// coin). Get hands out an idle item (activated) or builds a new one; Release deactivates it,
// puts it back under the pool's container keeping its world placement, and resets it. At most
// maxSize idle items are kept: one returned beyond that is destroyed, so a pool never holds
// more than the peak in use. Items destroyed behind the pool's back (with their parent, or a
// scene unload) drop out of the counts. T is the item's interface; a Traits type says how to
// reach its object and what to do on taking and returning:
//   struct Traits { static constexpr const char* Pool = "BulletObjectPool", *Item = "Bullet";
//                   static GameObject& ObjectOf(T&); static void OnTake(T&); static void OnRelease(T&); };
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "shared/Debugger.h"

namespace shared {

template <class T, class Traits>
class ObjectPool : public platform::core::Object {
 public:
  using GameObject = platform::core::GameObject;
  // Builds one new item (under the container); null when it cannot be built.
  using CreateFn = std::function<T*()>;

  ObjectPool(std::string name, CreateFn create, GameObject* container, int defaultCapacity, int maxSize,
             bool collectionCheck)
      : name_(std::move(name)),
        create_(std::move(create)),
        container_(container),
        maxSize_(std::max(0, maxSize)),
        collectionCheck_(collectionCheck) {
    inactive.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
  }

  // An active item, or null (error logged) when none can be built.
  T* Get() {
    while (!inactive.empty()) {
      Entry e = inactive.back();
      inactive.pop_back();
      if (!Alive(e)) continue;
      Traits::OnTake(*e.item);
      e.object.Get()->SetActive(true);
      active_.push_back(e);
      if (onTaken_) onTaken_(*e.item);
      return e.item;
    }
    DropDead(active_);
    T* item = create_ ? create_() : nullptr;
    if (!item) {
      Debugger::LogError(std::string(Traits::Pool) + " -> Can't create an item for pool: " + name_);
      return nullptr;
    }
    GameObject& object = Traits::ObjectOf(*item);
    object.SetActive(true);
    active_.push_back({item, &object});
    if (onTaken_) onTaken_(*item);
    return item;
  }

  // Called after an item is handed out (active) and after one is put back (inactive).
  void SetHooks(std::function<void(T&)> onTaken, std::function<void(T&)> onReleased) {
    onTaken_ = std::move(onTaken);
    onReleased_ = std::move(onReleased);
  }

  // Returning an item twice, or one this pool did not hand out, is logged and ignored
  // (with collection checks on).
  void Release(T& item) {
    const ptrdiff_t index = IndexOf(active_, item);
    if (index < 0 && collectionCheck_) {
      Debugger::LogError(std::string(Traits::Pool) + " -> " + Traits::Item +
                         (IndexOf(inactive, item) >= 0 ? " returned twice to pool: " : " was not taken from pool: ") +
                         name_);
      return;
    }
    if (index >= 0) {
      active_[static_cast<size_t>(index)] = active_.back();
      active_.pop_back();
    }
    GameObject& object = Traits::ObjectOf(item);
    object.SetActive(false);
    GameObject* container = container_.Get();
    object.transform().SetParent(container ? &container->transform() : nullptr, true);
    Traits::OnRelease(item);
    if (onReleased_) onReleased_(item);
    DropDead(inactive);
    if (static_cast<int>(inactive.size()) >= maxSize_) {
      object.world().Destroy(object);
      return;
    }
    inactive.push_back({&item, &object});
  }

  // True when the item belongs to this pool (handed out or idle).
  bool Owns(const T& item) const { return IndexOf(active_, item) >= 0 || IndexOf(inactive, item) >= 0; }

  int CountActive() const { return static_cast<int>(std::count_if(active_.begin(), active_.end(), Alive)); }
  int CountInactive() const { return static_cast<int>(std::count_if(inactive.begin(), inactive.end(), Alive)); }
  int CountAll() const { return CountActive() + CountInactive(); }
  int maxSize() const { return maxSize_; }
  const std::string& name() const { return name_; }
  GameObject* container() const { return container_.Get(); }

 private:
  struct Entry {
    T* item;
    platform::core::WeakRef<GameObject> object;  // the item dies with its object
  };
  static bool Alive(const Entry& e) { return e.object.Get() != nullptr; }
  static ptrdiff_t IndexOf(const std::vector<Entry>& list, const T& item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].item == &item && Alive(list[i])) return static_cast<ptrdiff_t>(i);
    return -1;
  }
  static void DropDead(std::vector<Entry>& list) {
    std::erase_if(list, [](const Entry& e) { return !Alive(e); });
  }

  std::string name_;
  CreateFn create_;
  platform::core::WeakRef<GameObject> container_;
  int maxSize_;
  bool collectionCheck_;
  std::function<void(T&)> onTaken_, onReleased_;
  std::vector<Entry> active_;   // handed out, not yet returned
  std::vector<Entry> inactive;  // idle, the most recently returned last
};

}  // namespace shared
