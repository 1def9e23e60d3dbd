/*
 * Runs two independent timers for an attack point: the hold that fills the ring and the shrink
 * that takes the point away. Update advances the fill by the frame time, copies its progress to
 * the bar and dispatches OnPointFillDone when the fill reports completion. Hide arms the shrink by
 * setting hidingElapsed to 0, and Update then scales the point down and deactivates it.
 */
#include "player/towers/AttackPointView.h"

#include <algorithm>
#include <cmath>

#include "campaign/TriggerEventsSender.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace player {

void AttackPointView::BeginFill() {
  fill.SetHoldingTime(holdingTime);
  fill.Enter();
}

void AttackPointView::CancelFill() {
  fill.Exit();
  ShowFill();
}

void AttackPointView::ResetFill() {
  fill.Exit();
  ShowFill();
}

void AttackPointView::Hide() { hidingElapsed = 0; }

void AttackPointView::HideAtOnce() {
  transform().SetLocalScale(glm::vec3(0.f));
  gameObject().SetActive(false);
}

void AttackPointView::ShowAtOnce() {
  hidingElapsed = -1;
  transform().SetLocalScale(glm::vec3(1.f));
  gameObject().SetActive(true);
}

void AttackPointView::Update() {
  const float dt = world().time().deltaTime;
  if (fill.Update(dt)) {
    ShowFill();
    OnPointFillDone.Dispatch();
  } else if (fill.IsFilling()) {
    ShowFill();
  }
  if (hidingElapsed >= 0) {
    hidingElapsed += dt;
    // A hidingTime of zero or less ends the shrink in one frame and avoids dividing by zero. With
    // 0.3 and 0.15 elapsed, t is 0.5, eased is 0.5 and the scale is 0.5.
    const float t = hidingTime <= 0 ? 1.f : std::min(1.f, hidingElapsed / hidingTime);
    const float eased = -(std::cos(3.14159265f * t) - 1.f) / 2.f;
    transform().SetLocalScale(glm::vec3(1.f - eased));
    if (t >= 1.f) {
      hidingElapsed = -1;
      gameObject().SetActive(false);
    }
  }
}

void AttackPointView::ShowFill() {
  if (fillProgressBar) fillProgressBar->fillAmount = fill.Progress();
}

void AttackPointView::Visit(platform::content::FieldVisitor& v) {
  v.Field("triggerEventsSender", triggerEventsSender);
  v.Field("fillProgressBar", fillProgressBar);
  v.Field("holdingTime", holdingTime);
  v.Field("hidingTime", hidingTime);
}

}  // namespace player
