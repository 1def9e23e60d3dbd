/*
 * Runs a coin pile from scatter to removal. Init takes coins from the pool and drops them round
 * the pile, ProcessCurrencyCollected sends them to the target, OnCoinArrived reports each and
 * gives it back to the pool, and DestroyContainer removes the pile once the count is full. Tween
 * callbacks know a coin by its index in currencyObjects, so that vector must not be reordered or
 * shortened during the flight.
 */
#include "economy/CurrencyContainerView.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "economy/CurrenciesPool.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/IHapticService.h"

namespace economy {

using platform::core::GameObject;
using platform::tween::Ease;

void CurrencyContainerView::Inject(platform::ioc::Injector& in) {
  in(tweens);
  in(coinsPool);
  // Scenes built for tests may have no haptics.
  in.Optional(hapticManager);
}

void CurrencyContainerView::Visit(platform::content::FieldVisitor& v) {
  v.Field("spawnRadius", spawnRadius);
  v.Field("minMaxFallingTime", minMaxFallingTime);
  v.Field("initLockingTime", initLockingTime);
  v.Field("timeDistanceCurve", timeDistanceCurve);
  v.Field("timeErrorMinMax", timeErrorMinMax);
  v.Field("movingEaseX", movingEaseX);
  v.Field("movingEaseZ", movingEaseZ);
  v.Field("maxCoinObjects", maxCoinObjects);
}

// 250 units on 100 coins: 250 / 100 = 2 each with 50 left over, so coins 0 to 49 carry 3 and the
// rest 2, which adds up to 250 again.
int CurrencyContainerView::CoinValue(int amount, int coins, int index) {
  if (coins <= 0) return 0;
  return amount / coins + (index < amount % coins ? 1 : 0);
}

void CurrencyContainerView::Init() {
  IsCollectingLocked = true;
  if (tweens) {
    platform::core::WeakRef<CurrencyContainerView> self(this);
    lockingSequence = tweens->CreateSequence(this);
    lockingSequence.AppendInterval(initLockingTime).AppendCallback([self] {
      // A pile collected before the interval ends must stay locked, so the late unlock checks
      // isCollected.
      if (auto* pile = self.Get(); pile && !pile->isCollected) pile->IsCollectingLocked = false;
    });
  } else {
    IsCollectingLocked = false;
  }
  if (!coinsPool) return;
  platform::core::Random& rnd = random();
  // A maxCoinObjects of 0 or less still gives one coin, which carries the whole amount; an amount
  // of 0 or less scatters nothing.
  const int coins = std::min(currencyAmount, std::max(1, maxCoinObjects));
  for (int i = 0; i < coins; ++i) {
    const float duration = rnd.Range(minMaxFallingTime.x, minMaxFallingTime.y);
    const float angle = glm::radians(rnd.Range(0.f, 360.f));
    const glm::vec3 d(std::sin(angle), 0.f, std::cos(angle));
    const float r = rnd.Range(0.f, spawnRadius);
    GameObject* coin = coinsPool->Take(type);
    if (!coin) continue;
    platform::core::Transform& t = coin->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition({0.f, 1.f, 0.f});
    // A little pop up, then a landing on a random spot of the disc.
    if (tweens) {
      tweens->LocalMoveX(t, d.x * r, duration).SetEase(Ease::InSine);
      tweens->LocalMoveY(t, 0.f, duration).SetEase(Ease::InBack);
      tweens->LocalMoveZ(t, d.z * r, duration).SetEase(Ease::InSine);
    } else {
      t.SetLocalPosition(d * r);
    }
    currencyObjects.push_back({coin, CoinValue(currencyAmount, coins, i), false, false});
  }
}

// Keys must rise by distance, as the first one at or beyond it ends the search. With keys (0,
// 0.25) and (10, 0.7), a distance of 4 gives 0.25 + 0.45 * 0.4 = 0.43 s; outside the keys the end
// values hold.
float CurrencyContainerView::FlightTime(float distance) const {
  const auto& keys = timeDistanceCurve;
  if (keys.empty()) return 0.f;
  if (distance <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (distance <= keys[i].x) {
      const float span = keys[i].x - keys[i - 1].x;
      const float k = span > 0.f ? (distance - keys[i - 1].x) / span : 1.f;
      return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * k;
    }
  }
  return keys.back().y;
}

void CurrencyContainerView::ProcessCurrencyCollected(platform::core::Transform& target) {
  if (isCollected) return;
  IsCollectingLocked = true;
  isCollected = true;
  platform::core::WeakRef<CurrencyContainerView> self(this);
  platform::core::Random& rnd = random();
  for (size_t i = 0; i < currencyObjects.size(); ++i) {
    GameObject* coin = currencyObjects[i].object.Get();
    if (!coin) {
      shared::Debugger::LogError("CurrencyContainerView -> A coin of pile " + gameObject().name + " no longer exists");
      continue;
    }
    platform::core::Transform& t = coin->transform();
    if (tweens) tweens->KillTweensOf(t);  // a coin still landing takes off from where it is
    // The world position is kept, so the local position becomes the offset from the target: its
    // length feeds FlightTime, and the tweens only have to bring it to zero.
    t.SetParent(&target, true);
    currencyObjects[i].flying = true;
    // The random error can be negative and larger than a short flight time, hence the floor at 0.
    const float duration =
        std::max(0.f, FlightTime(glm::length(t.localPosition())) + rnd.Range(timeErrorMinMax.x, timeErrorMinMax.y));
    if (!tweens) {
      OnCoinArrived(i);
      continue;
    }
    // Parented to the moving catch point, the coin homes in on the running player.
    tweens->LocalMoveX(t, 0.f, duration).SetEase(movingEaseX);
    tweens->LocalMoveY(t, 0.f, duration).SetEase(Ease::InOutBack);
    // Only this tween has callbacks, so a coin moved by three tweens reports one arrival. Each
    // kill asks for the pile's removal, which DestroyContainer refuses until the count is full.
    tweens->LocalMoveZ(t, 0.f, duration)
        .SetEase(movingEaseZ)
        .OnComplete([self, i] {
          if (auto* pile = self.Get()) pile->OnCoinArrived(i);
        })
        .OnKill([self] {
          if (auto* pile = self.Get()) pile->DestroyContainer();
        });
  }
  // Done after the loop, since DestroyContainer clears the vector the loop walks.
  if (!tweens && !currencyObjects.empty()) DestroyContainer();
}

void CurrencyContainerView::OnCoinArrived(size_t index) {
  if (index >= currencyObjects.size()) return;
  Coin& coin = currencyObjects[index];
  // A coin counts once: not again after TakeCoinsInFlight or a second completion.
  if (coin.arrived || !coin.flying) return;
  coin.arrived = true;
  coin.flying = false;
  ++collectedCurrencies;
  GameObject* object = coin.object.Get();
  OnCurrencyCollected.Dispatch(coin.value, collectedCurrencies == static_cast<int>(currencyObjects.size()));
  if (object && coinsPool) coinsPool->Return(type, *object);
}

// Does not fire OnCurrencyCollected. Marking the coins arrived makes a later tween completion do
// nothing and a second call return 0.
int CurrencyContainerView::TakeCoinsInFlight() {
  int units = 0;
  for (Coin& coin : currencyObjects) {
    if (!coin.flying) continue;
    coin.flying = false;
    coin.arrived = true;
    ++collectedCurrencies;
    units += coin.value;  // at most the pile's amount: no overflow
  }
  return units;
}

void CurrencyContainerView::DestroyContainer() {
  if (collectedCurrencies != static_cast<int>(currencyObjects.size())) return;
  if (IsDestroyed()) return;
  if (hapticManager) hapticManager->Vibrate(shared::HapticType::LightImpact);
  currencyObjects.clear();
  world().Destroy(gameObject());
}

void CurrencyContainerView::OnTriggerEnter(GameObject& other) { OnTouched.Dispatch(&other); }
// Enter may come while the pile is still locked; the repeated Stay reports let someone already
// standing in the volume collect it after the unlock.
void CurrencyContainerView::OnTriggerStay(GameObject& other) { OnTouched.Dispatch(&other); }

}  // namespace economy
