/*
 * Keeps one marker node at the screen's edge in step with a target in the world. Prepare must run
 * first, since it looks up the marker's rectangle, records its authored scale and works out the
 * limits. After that LateUpdate projects the soldier and the target to screen points, lets
 * OffscreenMarker::Place decide, and calls Show or Hide. Those two share the showing flag and the
 * single scaleTween, so repeated calls in the same state do nothing.
 */
#include "campaign/BaseOffscreenIndicatorView.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "data/CommonOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/IScreenProjector.h"
#include "platform/ui/RectTransform.h"
#include "shared/Debugger.h"

namespace campaign {

void BaseOffscreenIndicatorView::Inject(platform::ioc::Injector& in) {
  in(commonOptions);
  in(tweens);
  // A headless run without a camera projection keeps every marker hidden.
  in.Optional(camera);
}

void BaseOffscreenIndicatorView::Visit(platform::content::FieldVisitor& v) {
  v.Field("indicator", indicator);
  v.Field("outerRingTrans", outerRingTrans);
  v.Field("targetTrans", targetTrans);
  v.Field("pointerTrans", pointerTrans);
  v.Field("pointerDistance", pointerDistance);
  v.Field("targetZOffset", targetZOffset);
  v.Field("regularBannerPixelHeight", regularBannerPixelHeight);
  v.Field("tabletBannerPixelHeight", tabletBannerPixelHeight);
  v.Field("leftIntendPercent", leftIntendPercent);
  v.Field("rightIntendPercent", rightIntendPercent);
  v.Field("topIntendPercent", topIntendPercent);
  v.Field("bottomIntendPercent", bottomIntendPercent);
  v.Field("appearanceEffect", appearanceEffect);
  v.Field("disappearanceEffect", disappearanceEffect);
  v.Field("appearanceEffectTime", appearanceEffectTime);
  v.Field("disappearanceEffectTime", disappearanceEffectTime);
}

// The given target wins over the designer's targetTrans; with neither, target keeps what it held.
void BaseOffscreenIndicatorView::Prepare(platform::core::GameObject* newTarget) {
  indicatorTrans = indicator ? indicator->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (newTarget)
    target = newTarget;
  else if (targetTrans)
    target = targetTrans;
  if (indicator) {
    // The scale has to be read before it is zeroed: Show grows the marker back to this value.
    originalScale = indicator->transform().localScale();
    indicator->transform().SetLocalScale(glm::vec3(0.f));
    indicator->SetActive(false);
  }
  showing = false;
  CalcScreenLimits();
}

// Without a camera the size is zero by zero; LateUpdate hides the marker in that case, so those
// limits are not used for placing.
void BaseOffscreenIndicatorView::CalcScreenLimits() {
  const glm::ivec2 size = camera ? camera->screenSize() : glm::ivec2(0);
  OffscreenMarker::Margins m;
  m.leftIntendPercent = leftIntendPercent;
  m.rightIntendPercent = rightIntendPercent;
  m.topIntendPercent = topIntendPercent;
  m.bottomIntendPercent = bottomIntendPercent;
  m.regularBannerPixelHeight = regularBannerPixelHeight;
  m.tabletBannerPixelHeight = tabletBannerPixelHeight;
  // Phones only: the local SDK has no tablet query, so the regular banner band is kept.
  limits = OffscreenMarker::CalcScreenLimits(glm::vec2(size), m, false);
  limitsFor = size;
}

void BaseOffscreenIndicatorView::SetTarget(platform::core::GameObject* newTarget) { target = newTarget; }

void BaseOffscreenIndicatorView::LateUpdate() {
  // The callback runs before target is read, so a target it sets through SetTarget counts in this
  // same frame.
  if (onLateUpdate) onLateUpdate();
  platform::core::GameObject* t = target.Get();
  platform::core::GameObject* player = commonOptions ? commonOptions->PlayerObject() : nullptr;
  if (!t || !t->activeInHierarchy() || !camera || !player || !indicatorTrans) {
    Hide();
    return;
  }
  // The window can be resized: the margins follow the screen.
  if (camera->screenSize() != limitsFor) CalcScreenLimits();
  const glm::vec3 origin = camera->WorldToScreenPoint(player->transform().position());
  const glm::vec3 targetPoint = t->transform().position() + glm::vec3(0.f, 0.f, targetZOffset);
  const OffscreenMarker::Placement p = OffscreenMarker::Place(origin, camera->WorldToScreenPoint(targetPoint), limits);
  if (!p.show) {
    Hide();
    return;
  }
  Show();
  if (outerRingTrans)
    outerRingTrans->transform().SetLocalRotation(glm::angleAxis(glm::radians(p.angleDegrees), glm::vec3(0, 0, 1)));
  // The tip sits on a circle of pointerDistance around its anchor: with 50, an angle of 0 gives
  // (50, 0) and 90 gives (0, 50).
  if (pointerTrans) {
    const float a = glm::radians(p.angleDegrees);
    pointerTrans->SetAnchoredPosition(glm::vec2(std::cos(a), std::sin(a)) * pointerDistance);
  }
  indicatorTrans->SetScreenPosition(p.position);
}

// One handle serves growing, shrinking and the camp view's punch, so this stops whichever of them
// runs.
void BaseOffscreenIndicatorView::StopScalingAnimation() { scaleTween.Kill(); }

// LateUpdate calls this on each frame that the marker is wanted, so the flag lets the growth start
// only once. A shrink still running is killed first; otherwise it would end by deactivating the
// node being shown.
void BaseOffscreenIndicatorView::Show() {
  if (showing || !indicator) return;
  showing = true;
  StopScalingAnimation();
  indicator->SetActive(true);
  if (appearanceEffect == Effect::Scale && tweens && appearanceEffectTime > 0.f)
    scaleTween = tweens->Scale(indicator->transform(), originalScale, appearanceEffectTime);
  else
    indicator->transform().SetLocalScale(originalScale);
}

void BaseOffscreenIndicatorView::Hide() {
  if (!showing || !indicator) return;
  showing = false;
  StopScalingAnimation();
  switch (disappearanceEffect) {
    case Effect::None:
      indicator->SetActive(false);
      break;
    case Effect::Scale:
      // The node stays active while it shrinks and is switched off on completion; the callback
      // holds the node itself, not the view.
      if (tweens && disappearanceEffectTime > 0.f) {
        platform::core::GameObject* node = indicator;
        scaleTween = tweens->Scale(node->transform(), 0.f, disappearanceEffectTime).OnComplete([node] {
          node->SetActive(false);
        });
      } else {
        indicator->transform().SetLocalScale(glm::vec3(0.f));
        indicator->SetActive(false);
      }
      break;
    default:
      shared::Debugger::LogError("BaseOffscreenIndicatorView -> Unknown disappearance effect");
      break;
  }
}

}  // namespace campaign
