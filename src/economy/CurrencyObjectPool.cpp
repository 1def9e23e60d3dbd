/*
 * Keeps coins for reuse in two lists of weak references, one for coins handed out and one for
 * coins waiting. Get takes a waiting coin or creates one, and Release switches it off, parks it
 * under the container and puts it back. A coin can be destroyed elsewhere while a list still
 * refers to it, so the counts skip dead entries and Get and Release drop them.
 */
#include "economy/CurrencyObjectPool.h"

#include <algorithm>

#include "app/Debugger.h"
#include "platform/core/World.h"

namespace economy {

CurrencyObjectPool::CurrencyObjectPool(std::string name, CreateFn create, GameObject* container, int defaultCapacity,
                                       int maxSize, bool collectionCheck)
    : name_(std::move(name)),
      create_(std::move(create)),
      container_(container),
      maxSize_(std::max(0, maxSize)),
      collectionCheck_(collectionCheck) {
  inactive_.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
}

ptrdiff_t CurrencyObjectPool::IndexOf(const std::vector<Ref>& list, const GameObject& coin) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Get() == &coin) return static_cast<ptrdiff_t>(i);
  return -1;
}

void CurrencyObjectPool::DropDead(std::vector<Ref>& list) {
  std::erase_if(list, [](const Ref& r) { return r.Get() == nullptr; });
}

int CurrencyObjectPool::CountActive() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const Ref& r) { return r.Get(); }));
}

int CurrencyObjectPool::CountInactive() const {
  return static_cast<int>(std::count_if(inactive_.begin(), inactive_.end(), [](const Ref& r) { return r.Get(); }));
}

CurrencyObjectPool::GameObject* CurrencyObjectPool::Get() {
  GameObject* coin = nullptr;
  // Takes the most recently returned coin first and pops past entries whose coin is gone; if none
  // is alive, coin stays null and create_ is asked.
  while (!inactive_.empty() && !coin) {
    coin = inactive_.back().Get();
    inactive_.pop_back();
  }
  // Coins destroyed with a pile that held them are no longer in use.
  DropDead(active_);
  if (!coin) coin = create_ ? create_() : nullptr;
  if (!coin) {
    app::Debugger::LogError("CurrencyObjectPool -> Can't create a coin for pool: " + name_);
    return nullptr;
  }
  coin->SetActive(true);
  active_.emplace_back(coin);
  if (onTake_) onTake_(*coin);
  return coin;
}

void CurrencyObjectPool::Release(GameObject& coin) {
  const ptrdiff_t index = IndexOf(active_, coin);
  if (index < 0 && collectionCheck_) {
    app::Debugger::LogError(IndexOf(inactive_, coin) >= 0 ? "CurrencyObjectPool -> Coin returned twice to pool: " + name_
                                                          : "CurrencyObjectPool -> Coin was not taken from pool: " + name_);
    return;
  }
  if (index >= 0) {
    // The last entry fills the gap, since the order of active_ carries no meaning.
    active_[static_cast<size_t>(index)] = active_.back();
    active_.pop_back();
  }
  coin.SetActive(false);
  GameObject* container = container_.Get();
  coin.transform().SetParent(container ? &container->transform() : nullptr, true);
  if (onRelease_) onRelease_(coin);

  // Dead entries go first so they don't take up room under maxSize_; with a maxSize_ of 0 a
  // released coin is destroyed here.
  DropDead(inactive_);
  if (static_cast<int>(inactive_.size()) >= maxSize_) {
    coin.world().Destroy(coin);
    return;
  }
  inactive_.emplace_back(&coin);
}

}  // namespace economy
