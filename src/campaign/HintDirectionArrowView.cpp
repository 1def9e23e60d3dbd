/*
 * Drives the arrow's scale from two sources: timed tweens started when a target is set or dropped,
 * and the distance to the target, checked in LateUpdate. Both write the same transform, so
 * LateUpdate kills or waits out a running tween before it sets the scale. The target is held
 * weakly, and LateUpdate does nothing once it is gone.
 */
#include "campaign/HintDirectionArrowView.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"

namespace campaign {

void HintDirectionArrowView::Inject(platform::ioc::Injector& in) { in(tweenManager); }

void HintDirectionArrowView::SetTargetTransform(platform::core::GameObject& target) {
  gameObject().SetActive(true);
  targetTransform = &target;
  // Stops a shrink still running from Hide, which would work against the growth; a half-shrunk
  // arrow grows on from its present scale.
  tweenManager->KillTweensOf(transform());
  if (transform().localScale().x >= 1.f) return;
  if (scalingTime > 0)
    tweenManager->Scale(transform(), 1.f, scalingTime);
  else
    transform().SetLocalScale(glm::vec3(1.f));
}

void HintDirectionArrowView::Hide() {
  targetTransform = nullptr;
  if (scalingTime <= 0) {
    transform().SetLocalScale(glm::vec3(0.f));
    gameObject().SetActive(false);
    return;
  }
  tweenManager->KillTweensOf(transform());
  // The tween may outlive the arrow's object, so the callback holds a weak reference and checks it
  // before deactivating.
  platform::core::WeakRef<platform::core::GameObject> self(&gameObject());
  tweenManager->Scale(transform(), 0.f, scalingTime).OnComplete([self] {
    if (auto* object = self.Get()) object->SetActive(false);
  });
}

void HintDirectionArrowView::LateUpdate() {
  platform::core::GameObject* target = targetTransform.Get();
  if (!target) return;
  glm::vec3 v = target->transform().position() - transform().position();
  v.y = 0;
  const float distance = glm::length(v);
  // Straight above or below the target no horizontal direction is left, so the arrow keeps its
  // last heading instead of dividing by almost zero.
  if (distance > 1e-4f) transform().SetForward(v / distance);
  // The arrow shrinks away as the soldier arrives and is whole again once he walks off.
  if (distance <= hidingDistance && hidingDistance > 0) {
    tweenManager->KillTweensOf(transform());
    // With hidingDistance 3, a distance of 1.5 gives scale 0.5 and a distance of 3 gives full
    // size, so nothing jumps at the edge.
    transform().SetLocalScale(glm::vec3(std::clamp(distance / hidingDistance, 0.f, 1.f)));
  } else if (!tweenManager->IsTweening(gameObject())) {
    transform().SetLocalScale(glm::vec3(1.f));
  }
}

void HintDirectionArrowView::Visit(platform::content::FieldVisitor& v) {
  v.Field("scalingTime", scalingTime);
  v.Field("hidingDistance", hidingDistance);
}

}  // namespace campaign
