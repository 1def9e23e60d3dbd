// The idle and handed-out enemies of one EnemyType. Get hands out an idle enemy (reset when
// it has been initialised before, then activated) or builds a new one; Release deactivates
// it and puts it back under the pool's container. At most maxSize idle enemies are kept: a
// release beyond that destroys the enemy. Enemies destroyed behind the pool's back (a scene
// unload, an enemy that never comes back) simply drop out of the counts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace campaign {

class IEnemy;

class EnemyObjectPool {
 public:
  // Builds one new enemy (under the container, inactive or not); null when it cannot.
  using CreateFn = std::function<IEnemy*()>;

  EnemyObjectPool(std::string name, CreateFn create, platform::core::GameObject* container, int defaultCapacity,
                  int maxSize, bool collectionCheck);

  // An active enemy, or null (error logged) when none can be built.
  IEnemy* Get();
  // Returning an enemy twice, or one this pool did not hand out, is logged and ignored
  // (with collection checks on).
  void Release(IEnemy& enemy);
  // True when the enemy belongs to this pool (handed out or idle).
  bool Owns(const IEnemy& enemy) const;

  int CountActive() const;
  int CountInactive() const;
  int CountAll() const { return CountActive() + CountInactive(); }
  int maxSize() const { return maxSize_; }
  const std::string& name() const { return name_; }

 private:
  struct Entry {
    IEnemy* enemy;
    platform::core::WeakRef<platform::core::GameObject> object;  // the enemy dies with it
  };
  static bool Alive(const Entry& e) { return e.object.Get() != nullptr; }
  static ptrdiff_t IndexOf(const std::vector<Entry>& list, const IEnemy& enemy);
  static void DropDead(std::vector<Entry>& list);

  std::string name_;
  CreateFn create_;
  platform::core::WeakRef<platform::core::GameObject> container_;
  int maxSize_;
  bool collectionCheck_;
  std::vector<Entry> active_;    // handed out, not yet returned
  std::vector<Entry> inactive_;  // idle, the most recently returned last
};

}  // namespace campaign
