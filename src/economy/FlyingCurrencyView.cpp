/*
 * Turns an amount of money into a number of icons and launches them from a coroutine, one per pass
 * with a short real-time pause between. Each call to SendCurrency starts its own routine, so
 * several bursts can overlap, and their handles are kept so that StopSending can end them. Once
 * launched, an icon is moved by its own tweens and no longer depends on the routine.
 */
#include "economy/FlyingCurrencyView.h"

#include <algorithm>

#include "economy/FlyingCurrency.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"

namespace economy {

void FlyingCurrencyView::Inject(platform::ioc::Injector& in) {
  in(routines);
  in(tweens);
  in(prefabsManager);
}

void FlyingCurrencyView::Visit(platform::content::FieldVisitor& v) {
  v.Field("hardCurrencyIcon", hardCurrencyIcon);
  v.Field("softCurrencyIcon", softCurrencyIcon);
  v.Field("fullScreenFlyTime", fullScreenFlyTime);
  v.Field("flyTimeErrorMinMax", flyTimeErrorMinMax);
  v.Field("sendingDelay", sendingDelay);
  v.Field("sendingDelayErrorMinMax", sendingDelayErrorMinMax);
  v.Field("xPositionOffsetsMinMax", xPositionOffsetsMinMax);
  v.Field("yPositionOffsetsMinMax", yPositionOffsetsMinMax);
  v.Field("movingEaseX", movingEaseX);
  v.Field("movingEaseY", movingEaseY);
  v.Field("minAmount", minAmount);
  v.Field("minAmountRange", minAmountRange);
  v.Field("midAmount", midAmount);
  v.Field("midAmountRange", midAmountRange);
  v.Field("maxAmount", maxAmount);
}

// Both ends of a band are included: with the defaults 50 gives 3 icons, 51 and 500 give 6, and 501
// gives 10. Whatever lies outside the first two bands gets maxAmount.
int FlyingCurrencyView::AmountToRange(int amount) const {
  const float a = static_cast<float>(amount);
  if (minAmountRange.x <= a && a <= minAmountRange.y) return minAmount;
  if (midAmountRange.x <= a && a <= midAmountRange.y) return midAmount;
  return maxAmount;
}

glm::vec2 FlyingCurrencyView::ScreenSize() const {
  if (const platform::ui::Canvas* canvas = platform::ui::Canvas::RootCanvasOf(gameObject()))
    return canvas->screenSize();
  // Without a root canvas a portrait size stands in, so the flight times and offsets can still be
  // worked out.
  return {720.f, 1280.f};
}

void FlyingCurrencyView::SendCurrency(shared::CurrencyType type, int amount, platform::core::GameObject* sendingPoint) {
  if (!routines) return;
  // Finished routines are only cleared out here, so SendingCount can include them until the next
  // send.
  std::erase_if(flyingRoutines, [this](platform::routines::RoutineHandle h) { return !routines->IsRunning(h); });
  flyingRoutines.push_back(routines->Start(this, SendingRoutine(type, AmountToRange(amount), sendingPoint)));
}

void FlyingCurrencyView::StopSending() {
  if (routines)
    for (auto handle : flyingRoutines) routines->Stop(handle);
  flyingRoutines.clear();
}

platform::routines::Routine FlyingCurrencyView::SendingRoutine(
    shared::CurrencyType type, int count, platform::core::WeakRef<platform::core::GameObject> sendingPoint) {
  platform::core::Random& rnd = random();
  for (int i = 0; i < count; ++i) {
    platform::core::GameObject* target = type == shared::CurrencyType::Hard ? hardCurrencyIcon : softCurrencyIcon;
    FlyingCurrencyParams params;
    params.currencyType = type;
    params.targetTrans = target ? &target->transform() : nullptr;
    params.movingEaseX = movingEaseX;
    params.movingEaseY = movingEaseY;
    // Checked again for each icon, because the sending object can be destroyed between two
    // launches; the rest then leave from the view itself.
    platform::core::GameObject* from = sendingPoint.Get();
    const glm::vec3 start = from ? from->transform().position() : transform().position();
    // With a height of 1280, a start at y 320 and a full time of 1.5, the flight lasts 1.5 * 960 /
    // 1280 = 1.125 seconds plus the random error. A start at the top edge leaves only the error,
    // so the floor of 0.05 keeps the time positive.
    const glm::vec2 screen = ScreenSize();
    // Icons sent from low on the screen have further to go.
    params.time = std::max(0.05f, fullScreenFlyTime * (screen.y - start.y) / std::max(1.f, screen.y) +
                                      rnd.Range(flyTimeErrorMinMax.x, flyTimeErrorMinMax.y));
    // The offset ranges are fractions, so the scatter grows with the screen: 0.1 of a 720 wide
    // screen is 72.
    const glm::vec3 offset(rnd.Range(xPositionOffsetsMinMax.x * screen.x, xPositionOffsetsMinMax.y * screen.x),
                           rnd.Range(yPositionOffsetsMinMax.x * screen.y, yPositionOffsetsMinMax.y * screen.y), 0.f);
    if (prefabsManager && tweens) {
      const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(shared::Prefabs::FlyingCurrency);
      if (platform::core::GameObject* icon = prefab ? prefabsManager->Instantiate(prefab, &transform()) : nullptr) {
        icon->transform().SetPosition(start + offset);
        icon->transform().SetLocalScale(glm::vec3(1.f));
        if (auto* flying = icon->GetComponent<FlyingCurrency>()) flying->Send(params, *tweens);
      }
    }
    // With the defaults the pause lies between 0.02 and 0.08 seconds. It also follows the last
    // icon, so the routine outlasts its final launch a little.
    co_await platform::routines::WaitForSecondsRealtime(
        std::max(0.f, sendingDelay + rnd.Range(sendingDelayErrorMinMax.x, sendingDelayErrorMinMax.y)));
  }
}

}  // namespace economy
