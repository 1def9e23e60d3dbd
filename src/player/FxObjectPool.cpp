#include "player/FxObjectPool.h"

#include <algorithm>

#include "app/Debugger.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "player/IFx.h"

namespace player {

FxObjectPool::FxObjectPool(std::string name, CreateFn create, platform::core::GameObject* container,
                           int defaultCapacity, int maxSize, bool collectionCheck)
    : name_(std::move(name)),
      create_(std::move(create)),
      container_(container),
      maxSize_(std::max(0, maxSize)),
      collectionCheck_(collectionCheck) {
  inactive_.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
}

ptrdiff_t FxObjectPool::IndexOf(const std::vector<Entry>& list, const IFx& fx) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].fx == &fx && Alive(list[i])) return static_cast<ptrdiff_t>(i);
  return -1;
}

void FxObjectPool::DropDead(std::vector<Entry>& list) { std::erase_if(list, [](const Entry& e) { return !Alive(e); }); }

IFx* FxObjectPool::Get() {
  // Idle effects destroyed behind the pool's back (their container went away) are skipped.
  while (!inactive_.empty()) {
    Entry e = inactive_.back();
    inactive_.pop_back();
    if (!Alive(e)) continue;
    e.object.Get()->SetActive(true);
    active_.push_back(e);
    return e.fx;
  }
  // Effects destroyed with the object they were stuck to are no longer in use.
  DropDead(active_);
  IFx* fx = create_ ? create_() : nullptr;
  if (!fx) {
    app::Debugger::LogError("FxObjectPool -> Can't create an effect for pool: " + name_);
    return nullptr;
  }
  platform::core::GameObject& object = fx->FxObject();
  object.SetActive(true);
  active_.push_back({fx, &object});
  return fx;
}

void FxObjectPool::Release(IFx& fx) {
  const ptrdiff_t index = IndexOf(active_, fx);
  if (index < 0 && collectionCheck_) {
    if (IndexOf(inactive_, fx) >= 0)
      app::Debugger::LogError("FxObjectPool -> Effect returned twice to pool: " + name_);
    else
      app::Debugger::LogError("FxObjectPool -> Effect was not taken from pool: " + name_);
    return;
  }
  if (index >= 0) {
    active_[static_cast<size_t>(index)] = active_.back();
    active_.pop_back();
  }

  platform::core::GameObject& object = fx.FxObject();
  object.SetActive(false);
  platform::core::GameObject* container = container_.Get();
  object.transform().SetParent(container ? &container->transform() : nullptr, true);
  fx.Reset();

  DropDead(inactive_);
  if (static_cast<int>(inactive_.size()) >= maxSize_) {
    object.world().Destroy(object);
    return;
  }
  inactive_.push_back({&fx, &object});
}

int FxObjectPool::CountActive() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), Alive));
}

int FxObjectPool::CountInactive() const {
  return static_cast<int>(std::count_if(inactive_.begin(), inactive_.end(), Alive));
}

}  // namespace player
