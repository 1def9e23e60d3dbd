/*
 * Builds a coin pool per currency and turns the coins in use a little every frame. Init makes the
 * pools, whose hooks keep two lists of weak references, one per currency; Take and Return go
 * through the pools and so change those lists. Spin walks the lists from a world phase hook, which
 * the destructor removes again. Inject has to run before Init, because the container, the
 * templates and the world come from it.
 */
#include "economy/CurrenciesPool.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "data/CommonOptions.h"
#include "data/OptimizationOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"

namespace economy {

using platform::core::GameObject;
using shared::CurrencyType;

namespace {
constexpr CurrencyType kCurrencyTypes[] = {CurrencyType::Soft, CurrencyType::Hard};

shared::Prefabs TemplateOf(CurrencyType type) {
  return type == CurrencyType::Hard ? shared::Prefabs::CurrencyMoney : shared::Prefabs::CurrencyGold;
}
}  // namespace

// The phase hook's callback captures this, so it must not outlive the pool object.
CurrenciesPool::~CurrenciesPool() {
  if (world && spinHook >= 0) world->RemovePhaseHook(spinHook);
}

void CurrenciesPool::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(commonOptions);
  in(optimizationOptions);
  in(world);
}

void CurrenciesPool::Init() {
  GameObject* container = commonOptions ? commonOptions->CoinsPoolContainer : nullptr;
  if (!container)
    shared::Debugger::LogError("CurrenciesPool -> CoinsPoolContainer is not set: pooled coins become scene roots");
  pools.clear();
  for (CurrencyType type : kCurrencyTypes) {
    // The factory captures the type by value: it runs long after this loop variable is gone,
    // whenever the pool needs another coin.
    auto pool = std::make_unique<CurrencyObjectPool>(
        std::string(shared::EnumHelper::Name(type)), [this, type] { return CreateCoin(type); }, container,
        defaultPoolSize, maxPoolSize, collectionChecks);
    // The first hook lists a coin for spinning. The second takes it off again and, in the same
    // pass, drops references to coins that no longer exist.
    pool->SetHooks([this, type](GameObject& coin) { SpinList(type).emplace_back(&coin); },
                   [this, type](GameObject& coin) {
                     std::erase_if(SpinList(type), [&coin](const auto& r) { return !r.Get() || r.Get() == &coin; });
                   });
    pools[type] = std::move(pool);
  }
  // The hook is added only while spinHook is negative, so a repeated Init rebuilds the pools
  // without making the coins spin twice per frame.
  if (world && spinHook < 0) spinHook = world->AddPhaseHook(platform::core::World::Phase::Tweens, [this] { Spin(); });
}

GameObject* CurrenciesPool::CreateCoin(CurrencyType type) {
  if (!prefabsManager) return nullptr;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(TemplateOf(type));
  if (!prefab) return nullptr;
  GameObject* container = commonOptions ? commonOptions->CoinsPoolContainer : nullptr;
  return prefabsManager->Instantiate(prefab, container ? &container->transform() : nullptr);
}

std::vector<platform::core::WeakRef<GameObject>>& CurrenciesPool::SpinList(CurrencyType type) {
  return type == CurrencyType::Hard ? rotatingMoneys : rotatingCoins;
}

CurrencyObjectPool* CurrenciesPool::Pool(CurrencyType type) {
  auto it = pools.find(type);
  if (it != pools.end()) return it->second.get();
  shared::Debugger::LogError("CurrenciesPool -> Can't find coins pool for type: " +
                             std::to_string(static_cast<int>(type)));
  return nullptr;
}

GameObject* CurrenciesPool::Take(CurrencyType type) {
  CurrencyObjectPool* pool = Pool(type);
  return pool ? pool->Get() : nullptr;
}

void CurrenciesPool::Return(CurrencyType type, GameObject& coin) {
  if (CurrencyObjectPool* pool = Pool(type)) pool->Release(coin);
}

void CurrenciesPool::Spin() {
  if (!world || !optimizationOptions) return;
  const float dt = world->time().deltaTime;
  auto spin = [dt](std::vector<platform::core::WeakRef<GameObject>>& list, float speed, glm::vec3 axis) {
    // A zero axis cannot be normalized: the division by its length would put NaN into every coin's
    // rotation.
    if (speed == 0.f || glm::length(axis) < 1e-6f) return;
    // One step serves the whole list: 90 degrees per second over a 0.02 s frame is 1.8 degrees.
    // Multiplied on the right below, it turns each coin about its own axis, not its parent's.
    const glm::quat step = glm::angleAxis(glm::radians(speed * dt), glm::normalize(axis));
    // Dead references go first, because the loop below dereferences each one unchecked.
    std::erase_if(list, [](const auto& r) { return !r.Get(); });
    for (auto& ref : list) {
      platform::core::Transform& t = ref.Get()->transform();
      t.SetLocalRotation(t.localRotation() * step);
    }
  };
  spin(rotatingCoins, optimizationOptions->CoinsRotatingSpeed, optimizationOptions->CoinsRotatingAxis);
  spin(rotatingMoneys, optimizationOptions->MoneyRotatingSpeed, optimizationOptions->MoneyRotatingAxis);
}

}  // namespace economy
