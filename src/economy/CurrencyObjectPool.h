// A pool of coin objects of one currency; the owner's hooks list coins in use (for spinning)
// while they are out.
#pragma once

#include "shared/ObjectPool.h"

namespace economy {

struct CurrencyPoolTraits {
  static constexpr const char* Pool = "CurrencyObjectPool";
  static constexpr const char* Item = "Coin";
  static platform::core::GameObject& ObjectOf(platform::core::GameObject& coin) { return coin; }
  static void OnTake(platform::core::GameObject&) {}
  static void OnRelease(platform::core::GameObject&) {}
};

class CurrencyObjectPool : public shared::ObjectPool<platform::core::GameObject, CurrencyPoolTraits> {
 public:
  using ObjectPool::ObjectPool;
};

}  // namespace economy
