#include "campaign/EnemyObjectPool.h"

#include <algorithm>

#include "app/Debugger.h"
#include "campaign/IEnemy.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace campaign {

EnemyObjectPool::EnemyObjectPool(std::string name, CreateFn create, platform::core::GameObject* container,
                                 int defaultCapacity, int maxSize, bool collectionCheck)
    : name_(std::move(name)),
      create_(std::move(create)),
      container_(container),
      maxSize_(std::max(0, maxSize)),
      collectionCheck_(collectionCheck) {
  inactive_.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
}

ptrdiff_t EnemyObjectPool::IndexOf(const std::vector<Entry>& list, const IEnemy& enemy) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].enemy == &enemy && Alive(list[i])) return static_cast<ptrdiff_t>(i);
  return -1;
}

void EnemyObjectPool::DropDead(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return !Alive(e); });
}

IEnemy* EnemyObjectPool::Get() {
  while (!inactive_.empty()) {
    Entry e = inactive_.back();
    inactive_.pop_back();
    if (!Alive(e)) continue;
    // A fresh enemy is reset by its own initialisation; only a reused one needs it here.
    if (e.enemy->IsInited()) e.enemy->Reset();
    e.object.Get()->SetActive(true);
    active_.push_back(e);
    return e.enemy;
  }
  // Enemies destroyed instead of returned (those converted from overriding fakes) are gone.
  DropDead(active_);
  IEnemy* enemy = create_ ? create_() : nullptr;
  if (!enemy) {
    app::Debugger::LogError("EnemyObjectPool -> Can't create an enemy for pool: " + name_);
    return nullptr;
  }
  platform::core::GameObject& object = enemy->EnemyTransform().gameObject();
  object.SetActive(true);
  active_.push_back({enemy, &object});
  return enemy;
}

bool EnemyObjectPool::Owns(const IEnemy& enemy) const {
  return IndexOf(active_, enemy) >= 0 || IndexOf(inactive_, enemy) >= 0;
}

void EnemyObjectPool::Release(IEnemy& enemy) {
  const ptrdiff_t index = IndexOf(active_, enemy);
  if (index < 0 && collectionCheck_) {
    if (IndexOf(inactive_, enemy) >= 0)
      app::Debugger::LogError("EnemyObjectPool -> Enemy returned twice to pool: " + name_);
    else
      app::Debugger::LogError("EnemyObjectPool -> Enemy was not taken from pool: " + name_);
    return;
  }
  if (index >= 0) {
    active_[static_cast<size_t>(index)] = active_.back();
    active_.pop_back();
  }

  platform::core::GameObject& object = enemy.EnemyTransform().gameObject();
  object.SetActive(false);
  platform::core::GameObject* container = container_.Get();
  object.transform().SetParent(container ? &container->transform() : nullptr, true);

  DropDead(inactive_);
  if (static_cast<int>(inactive_.size()) >= maxSize_) {
    object.world().Destroy(object);
    return;
  }
  inactive_.push_back({&enemy, &object});
}

int EnemyObjectPool::CountActive() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), Alive));
}

int EnemyObjectPool::CountInactive() const {
  return static_cast<int>(std::count_if(inactive_.begin(), inactive_.end(), Alive));
}

}  // namespace campaign
