/*
 * Splits the pickup label between a coroutine and Update. The coroutine moves the amount in steps
 * from currentAddingAmount to currentShowingAmount and sets the target height and alpha; Update
 * moves the label towards them each frame. ShowAddedCurrency tops up a running count or starts a
 * new one. When the count ends it only asks for alpha 0, and Update hides the object once the fade
 * is done.
 */
#include "economy/EarnedCoinsFxView.h"

#include <algorithm>
#include <string>

#include "data/CommonOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/ui/Text.h"
#include "shared/SaturatingMath.h"

namespace economy {

namespace {
// Lands exactly on the target when it is within maxStep: a step of 3 towards 10 goes from 0 to 3,
// but from 9 to 10. The tiny-length test keeps d from being divided by zero.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 d = to - from;
  const float len = glm::length(d);
  return (len <= maxStep || len < 1e-6f) ? to : from + d / len * maxStep;
}
float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
}  // namespace

void EarnedCoinsFxView::Inject(platform::ioc::Injector& in) {
  in(routines);
  in(commonOptions);
}

void EarnedCoinsFxView::Visit(platform::content::FieldVisitor& v) {
  v.Field("fxContainer", fxContainer);
  v.Field("amountText", amountText);
  v.Field("currencyType", currencyType);
  v.Field("minMaxPosY", minMaxPosY);
  v.Field("minMaxScale", minMaxScale);
  v.Field("minMaxIncreasingStep", minMaxIncreasingStep);
  v.Field("maxAnimatedAmount", maxAnimatedAmount);
  v.Field("fadingSpeed", fadingSpeed);
  v.Field("movingSpeed", movingSpeed);
  v.Field("scalingSpeed", scalingSpeed);
  v.Field("increasingDelay", increasingDelay);
  v.Field("hidingDelay", hidingDelay);
}

void EarnedCoinsFxView::SetAlpha(float alpha) {
  if (amountText) amountText->color.a = alpha;
}
float EarnedCoinsFxView::Alpha() const { return amountText ? amountText->color.a : 0.f; }

// Only y is reset, so the container keeps its x and z. The targets are set to the same values,
// which leaves Update nothing to move until a count begins.
void EarnedCoinsFxView::ResetFx() {
  currentAddingAmount = 0;
  currentShowingAmount = 0;
  if (fxContainer) {
    platform::core::Transform& t = fxContainer->transform();
    glm::vec3 p = t.localPosition();
    p.y = minMaxPosY.x;
    t.SetLocalPosition(p);
    targetFxContainerPos = p;
    t.SetLocalScale(glm::vec3(minMaxScale.x));
  }
  targetFxContainerScale = glm::vec3(minMaxScale.x);
  SetAlpha(0.f);
  targetTextColor.a = 0.f;
}

void EarnedCoinsFxView::Hide() { gameObject().SetActive(false); }

void EarnedCoinsFxView::ShowAddedCurrency(int amount) {
  if (currentShowingRoutine.IsValid() && routines && routines->IsRunning(currentShowingRoutine)) {
    // The running coroutine picks the larger amount up on its next pass, so quick pickups add up
    // in one label.
    currentAddingAmount = shared::SaturatingAdd(currentAddingAmount, amount).value;
    return;
  }
  // The previous label may still be fading out, so its leftover height, scale and alpha are
  // cleared before the new count.
  ResetFx();
  currentAddingAmount = amount;
  gameObject().SetActive(true);
  if (routines) currentShowingRoutine = routines->Start(this, CountingRoutine());
}

platform::routines::Routine EarnedCoinsFxView::CountingRoutine() {
  float timeWithoutAdding = 0.f;
  while (true) {
    if (currentAddingAmount >= 1) {
      timeWithoutAdding = 0.f;
      const float span = static_cast<float>(std::max(1, maxAnimatedAmount));
      const float t = std::clamp(static_cast<float>(currentAddingAmount) / span, 0.f, 1.f);
      // The step shrinks as the pending amount runs down. With steps 1 to 5 and a span of 50, 50
      // pending gives 5, 25 gives 3 and 20 gives 2.6, cut to 2. The clamp keeps it from passing
      // what is left.
      int step = static_cast<int>(
          glm::mix(static_cast<float>(minMaxIncreasingStep.x), static_cast<float>(minMaxIncreasingStep.y), t));
      step = std::clamp(step, 1, currentAddingAmount);
      currentAddingAmount -= step;
      currentShowingAmount = shared::SaturatingAdd(currentShowingAmount, step).value;
      if (amountText) amountText->text = "+" + std::to_string(currentShowingAmount);
      const float u = std::clamp(static_cast<float>(currentShowingAmount) / span, 0.f, 1.f);
      if (fxContainer) {
        const glm::vec3 p = fxContainer->transform().localPosition();
        // Height only gets a target and glides there in Update, while the scale is applied at
        // once. With the default ranges, 25 shown of 50 gives height 0.5 and scale 1.25.
        targetFxContainerPos = {p.x, glm::mix(minMaxPosY.x, minMaxPosY.y, u), p.z};
        const glm::vec3 scale(glm::mix(minMaxScale.x, minMaxScale.y, u));
        fxContainer->transform().SetLocalScale(scale);
        targetFxContainerScale = scale;
      }
      targetTextColor.a = 1.f;
      co_await platform::routines::WaitForSeconds(increasingDelay);
    } else {
      // Waiting frame by frame lets a new amount be noticed before hidingDelay runs out, which
      // also restarts the timer.
      timeWithoutAdding += time().deltaTime;
      if (timeWithoutAdding > hidingDelay) {
        // Clearing the handle makes IsCounting false, which lets Update hide the label. A shown
        // amount of 0 stops the movement, so the label fades where it stands with its last text.
        currentShowingRoutine = {};
        targetTextColor.a = 0.f;
        currentShowingAmount = 0;
        co_return;
      }
      co_await platform::routines::WaitForNextFrame();
    }
  }
}

void EarnedCoinsFxView::Update() {
  const float dt = time().deltaTime;
  if (currentShowingAmount > 0 && fxContainer) {
    platform::core::Transform& t = fxContainer->transform();
    t.SetLocalPosition(MoveTowards(t.localPosition(), targetFxContainerPos, movingSpeed * dt));
    t.SetLocalScale(MoveTowards(t.localScale(), targetFxContainerScale, scalingSpeed * dt));
  }
  const float alpha = MoveTowards(Alpha(), targetTextColor.a, fadingSpeed * dt);
  SetAlpha(alpha);
  // Alpha is still 0 when a count starts, so without the IsCounting test the label could be hidden
  // before it fades in.
  if (alpha <= 0.f && !IsCounting()) {
    Hide();
    return;
  }
  if (platform::core::GameObject* camera = commonOptions ? commonOptions->MainCamera() : nullptr) {
    const platform::core::Transform& cam = camera->transform();
    // Looks along the camera's forward direction rather than at the camera, which keeps the text
    // parallel to the screen.
    transform().LookAt(transform().position() + cam.forward(), cam.up());
  }
}

}  // namespace economy
