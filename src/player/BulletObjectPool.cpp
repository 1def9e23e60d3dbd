/*
 * Tracks bullets in two lists, in flight and idle: Get moves one to the first, Release to the
 * second. Each entry pairs the raw bullet pointer with a weak reference to its game object, which
 * tells whether the bullet still exists before the pointer is used.
 */
#include "player/BulletObjectPool.h"

#include <algorithm>

#include "app/Debugger.h"
#include "platform/core/World.h"
#include "player/IBullet.h"

namespace player {

// Negative sizes count as 0, and a maxSize of 0 keeps no idle bullets. defaultCapacity only
// reserves list space; no bullet is built here.
BulletObjectPool::BulletObjectPool(std::string name, CreateFn create, platform::core::GameObject* container,
                                   int defaultCapacity, int maxSize, bool collectionCheck)
    : name_(std::move(name)),
      create_(std::move(create)),
      container_(container),
      maxSize_(std::max(0, maxSize)),
      collectionCheck_(collectionCheck) {
  inactive_.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
}

// The address alone is not enough: a dead entry may hold the address of a destroyed bullet that a
// new one now occupies.
ptrdiff_t BulletObjectPool::IndexOf(const std::vector<Entry>& list, const IBullet& bullet) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].bullet == &bullet && Alive(list[i])) return static_cast<ptrdiff_t>(i);
  return -1;
}

void BulletObjectPool::DropDead(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return !Alive(e); });
}

IBullet* BulletObjectPool::Get() {
  while (!inactive_.empty()) {
    Entry e = inactive_.back();
    inactive_.pop_back();
    if (!Alive(e)) continue;
    e.object.Get()->SetActive(true);
    active_.push_back(e);
    return e.bullet;
  }
  // Dead in-flight entries are cleared only when a new bullet is about to be built; until then
  // CountActive skips them.
  DropDead(active_);
  IBullet* bullet = create_ ? create_() : nullptr;
  if (!bullet) {
    app::Debugger::LogError("BulletObjectPool -> Can't create a bullet for pool: " + name_);
    return nullptr;
  }
  platform::core::GameObject& object = bullet->BulletObject();
  object.SetActive(true);
  active_.push_back({bullet, &object});
  return bullet;
}

void BulletObjectPool::Release(IBullet& bullet) {
  const ptrdiff_t index = IndexOf(active_, bullet);
  if (index < 0 && collectionCheck_) {
    if (IndexOf(inactive_, bullet) >= 0)
      app::Debugger::LogError("BulletObjectPool -> Bullet returned twice to pool: " + name_);
    else
      app::Debugger::LogError("BulletObjectPool -> Bullet was not taken from pool: " + name_);
    return;
  }
  if (index >= 0) {
    // The order in flight does not matter, so the last entry fills the gap: releasing A from A, B,
    // C leaves C, B.
    active_[static_cast<size_t>(index)] = active_.back();
    active_.pop_back();
  }

  platform::core::GameObject& object = bullet.BulletObject();
  object.SetActive(false);
  platform::core::GameObject* container = container_.Get();
  object.transform().SetParent(container ? &container->transform() : nullptr, true);
  bullet.Reset();

  // Dead entries must go before the size check, or they would use up room: with maxSize 2, one
  // dead and one live entry still leave a place.
  DropDead(inactive_);
  if (static_cast<int>(inactive_.size()) >= maxSize_) {
    object.world().Destroy(object);
    return;
  }
  inactive_.push_back({&bullet, &object});
}

int BulletObjectPool::CountActive() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), Alive));
}

int BulletObjectPool::CountInactive() const {
  return static_cast<int>(std::count_if(inactive_.begin(), inactive_.end(), Alive));
}

}  // namespace player
