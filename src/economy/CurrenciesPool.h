// The coin pools of one context (known to the start command as the coins pool): one pool per
// currency, coins built from the currency's template under CommonOptions.CoinsPoolContainer.
// Piles take their coins here, as do the paying animations of the camp and tower points.
// Coins in use are listed for spinning; until the performance tuner owns that list, the pool
// spins them itself once per frame with the speeds of OptimizationOptions.
#pragma once

#include <map>
#include <memory>
#include <vector>
#include "shared/IPayCoinSource.h"

#include "economy/CurrencyObjectPool.h"
#include "platform/core/Object.h"
#include "shared/SharedEnums.h"

namespace shared {
class PrefabsManager;
}  // namespace shared
namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace data {
class CommonOptions;
class OptimizationOptions;
}  // namespace data

namespace economy {

class CurrenciesPool : public shared::IPayCoinSource {
 public:
  static constexpr bool collectionChecks = true;
  static constexpr int defaultPoolSize = 10;
  static constexpr int maxPoolSize = 100;

  CurrenciesPool() = default;
  ~CurrenciesPool();
  CurrenciesPool(const CurrenciesPool&) = delete;
  CurrenciesPool& operator=(const CurrenciesPool&) = delete;

  void Inject(platform::ioc::Injector& in);
  // Creates one empty pool per currency; called once by the start command.
  void Init();

  // The pool of a currency, or null (error logged) before Init.
  CurrencyObjectPool* Pool(shared::CurrencyType type);
  // Shorthands; Take gives null when no coin can be made.
  platform::core::GameObject* Take(shared::CurrencyType type);
  void Return(shared::CurrencyType type, platform::core::GameObject& coin);
  // The coins that fly off the soldier when he pays are soft coins of this pool.
  platform::core::GameObject* TakePayCoin() override { return Take(shared::CurrencyType::Soft); }
  void ReturnPayCoin(platform::core::GameObject& coin) override { Return(shared::CurrencyType::Soft, coin); }

  const std::map<shared::CurrencyType, std::unique_ptr<CurrencyObjectPool>>& Pools() const { return pools; }
  // Coins and money in use, spun each frame.
  const std::vector<platform::core::WeakRef<platform::core::GameObject>>& RotatingCoins() const {
    return rotatingCoins;
  }
  const std::vector<platform::core::WeakRef<platform::core::GameObject>>& RotatingMoneys() const {
    return rotatingMoneys;
  }

 private:
  platform::core::GameObject* CreateCoin(shared::CurrencyType type);
  std::vector<platform::core::WeakRef<platform::core::GameObject>>& SpinList(shared::CurrencyType type);
  void Spin();

  shared::PrefabsManager* prefabsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::OptimizationOptions* optimizationOptions = nullptr;
  platform::core::World* world = nullptr;
  int spinHook = -1;

  std::map<shared::CurrencyType, std::unique_ptr<CurrencyObjectPool>> pools;
  std::vector<platform::core::WeakRef<platform::core::GameObject>> rotatingCoins;
  std::vector<platform::core::WeakRef<platform::core::GameObject>> rotatingMoneys;
};

}  // namespace economy
