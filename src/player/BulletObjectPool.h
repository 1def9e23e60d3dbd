// The pool of one bullet type. Get hands out an idle bullet (activated) or builds a new one;
// Release deactivates it, puts it back under the pool's container keeping its world placement
// and resets it. At most maxSize idle bullets are kept: one returned beyond that is destroyed,
// so the pool never holds more than the peak in flight. Bullets destroyed behind the pool's
// back (with their container) are forgotten. Views keep a WeakRef to it, hence the Object base.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace player {

class IBullet;

class BulletObjectPool : public platform::core::Object {
 public:
  // Builds one new bullet (under the container); null when its template cannot be built.
  using CreateFn = std::function<IBullet*()>;

  BulletObjectPool(std::string name, CreateFn create, platform::core::GameObject* container, int defaultCapacity,
                   int maxSize, bool collectionCheck);

  // An active bullet, or null (error logged) when none can be made.
  IBullet* Get();
  // Returning a bullet twice, or one from elsewhere, is logged and ignored.
  void Release(IBullet& bullet);

  int CountActive() const;
  int CountInactive() const;
  int CountAll() const { return CountActive() + CountInactive(); }
  int maxSize() const { return maxSize_; }
  const std::string& name() const { return name_; }

 private:
  struct Entry {
    IBullet* bullet;
    platform::core::WeakRef<platform::core::GameObject> object;
  };
  static bool Alive(const Entry& e) { return e.object.Get() != nullptr; }
  static ptrdiff_t IndexOf(const std::vector<Entry>& list, const IBullet& bullet);
  static void DropDead(std::vector<Entry>& list);

  std::string name_;
  CreateFn create_;
  platform::core::WeakRef<platform::core::GameObject> container_;
  int maxSize_;
  bool collectionCheck_;
  std::vector<Entry> active_;    // in flight
  std::vector<Entry> inactive_;  // idle, the most recently returned last
};

}  // namespace player
