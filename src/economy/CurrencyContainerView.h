// A pile of coins on the ground, left by a dead enemy or the tutorial. When it becomes active
// it scatters one pooled coin per money unit around itself (at most maxCoinObjects; the coins
// of a bigger pile carry several units each) and stays locked for a moment; once touched,
// every coin flies to the catch point on the player and each arrival is reported once through
// OnCurrencyCollected with its units (and true for the pile's last coin). The pile destroys
// itself when its last coin has arrived. Its trigger volume reports touches.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "economy/ICurrencyContainer.h"
#include "platform/core/Object.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "shared/SharedEnums.h"

namespace platform::core {
class GameObject;
class Transform;
}  // namespace platform::core
namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}
namespace shared {
class IHapticService;
}

namespace economy {

class CurrenciesPool;

class CurrencyContainerView : public platform::ioc::View, public ICurrencyContainer {
 public:
  // Set by the spawning command before the pile is activated.
  shared::CurrencyType type = shared::CurrencyType::Soft;
  int currencyAmount = 0;
  bool isTutorial = false;
  bool IsCollectingLocked = false;

  // Designer fields.
  float spawnRadius = 1.f;
  glm::vec2 minMaxFallingTime{0.3f, 0.5f};
  float initLockingTime = 0.5f;
  // Flight time in seconds by distance to the catch point: (distance, seconds) keys, linear.
  std::vector<glm::vec2> timeDistanceCurve{{0.f, 0.25f}, {10.f, 0.7f}};
  glm::vec2 timeErrorMinMax{-0.2f, 0.2f};
  platform::tween::Ease movingEaseX = platform::tween::Ease::InSine;
  platform::tween::Ease movingEaseZ = platform::tween::Ease::InSine;
  // Coin objects of one pile at most, the number the pool keeps idle: a huge drop stays a
  // handful of objects.
  int maxCoinObjects = 100;

  // One per arriving coin: the money units it carries, and true for the last coin of the pile.
  platform::ioc::Signal<int, bool> OnCurrencyCollected;
  // The trigger volume was entered or is still occupied by the given object.
  platform::ioc::Signal<platform::core::GameObject*> OnTouched;

  // By the context when the view registers, before its mediator's OnRegister.
  void Inject(platform::ioc::Injector& in);

  // ICurrencyContainer.
  shared::CurrencyType Type() const override { return type; }
  int CurrencyAmount() const override { return currencyAmount; }
  bool IsTutorial() const override { return isTutorial; }

  // Scatters the coins and locks collecting for initLockingTime.
  void Init();
  // Starts the coins' flight to target; a second call does nothing.
  void ProcessCurrencyCollected(platform::core::Transform& target);
  // The money units of the coins that have left the pile but not yet arrived; they stop
  // counting from here on, so the caller can bank them itself when the pile goes away mid-flight.
  int TakeCoinsInFlight();
  // Money units that coin `index` of a pile of `amount` units carries when the pile has
  // `coins` coin objects: the units spread evenly, the first coins one more.
  static int CoinValue(int amount, int coins, int index);

  bool IsCollected() const { return isCollected; }
  int CollectedCurrencies() const { return collectedCurrencies; }
  int CoinsCount() const { return static_cast<int>(currencyObjects.size()); }

  void OnTriggerEnter(platform::core::GameObject& other) override;
  void OnTriggerStay(platform::core::GameObject& other) override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  struct Coin {
    platform::core::WeakRef<platform::core::GameObject> object;
    int value = 1;
    bool flying = false;
    bool arrived = false;
  };
  float FlightTime(float distance) const;
  void OnCoinArrived(size_t index);
  void DestroyContainer();

  platform::tween::TweenManager* tweens = nullptr;
  shared::IHapticService* hapticManager = nullptr;
  CurrenciesPool* coinsPool = nullptr;

  std::vector<Coin> currencyObjects;
  int collectedCurrencies = 0;
  bool isCollected = false;
  platform::tween::Sequence lockingSequence;
};

}  // namespace economy
