// A pool of coin objects of one currency. Get hands out an idle coin (activated) or builds a
// new one; Release deactivates it and puts it back under the pool's container. At most
// maxSize idle coins are kept, so the pool never holds more than the peak in use. Hooks let
// the owner list coins in use (for spinning) while they are out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace economy {

class CurrencyObjectPool {
 public:
  using GameObject = platform::core::GameObject;
  using CreateFn = std::function<GameObject*()>;
  using HookFn = std::function<void(GameObject&)>;

  CurrencyObjectPool(std::string name, CreateFn create, GameObject* container, int defaultCapacity, int maxSize,
                     bool collectionCheck);

  void SetHooks(HookFn onTake, HookFn onRelease) {
    onTake_ = std::move(onTake);
    onRelease_ = std::move(onRelease);
  }

  // An active coin, or null (error logged) when none can be built.
  GameObject* Get();
  // Returning a coin twice, or one from elsewhere, is logged and ignored.
  void Release(GameObject& coin);

  int CountActive() const;
  int CountInactive() const;
  int CountAll() const { return CountActive() + CountInactive(); }
  int maxSize() const { return maxSize_; }

 private:
  using Ref = platform::core::WeakRef<GameObject>;
  static ptrdiff_t IndexOf(const std::vector<Ref>& list, const GameObject& coin);
  static void DropDead(std::vector<Ref>& list);

  std::string name_;
  CreateFn create_;
  Ref container_;
  int maxSize_;
  bool collectionCheck_;
  HookFn onTake_, onRelease_;
  std::vector<Ref> active_;
  std::vector<Ref> inactive_;
};

}  // namespace economy
