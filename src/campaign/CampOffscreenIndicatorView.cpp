/*
 * Adds health and hit feedback to the base marker: an image filled and coloured by the health
 * fraction, and a punch that shares scaleTween with the base's growing and shrinking.
 */
#include "campaign/CampOffscreenIndicatorView.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace campaign {

void CampOffscreenIndicatorView::Visit(platform::content::FieldVisitor& v) {
  BaseOffscreenIndicatorView::Visit(v);
  v.Field("healthIndicator", healthIndicator);
  v.Field("stagesGradient", stagesGradient);
  v.Field("punch", punch);
  v.Field("duration", duration);
  v.Field("vibrato", vibrato);
  v.Field("elasticity", elasticity);
}

// Needs keys in ascending Time; outside their range the end colours hold, and an empty gradient
// gives white. With keys at 0.2 and 0.6, t = 0.3 mixes in a quarter of the second colour.
glm::vec4 CampOffscreenIndicatorView::Evaluate(const std::vector<GradientKey>& gradient, float t) {
  if (gradient.empty()) return glm::vec4(1.f);
  if (t <= gradient.front().Time) return gradient.front().Color;
  for (size_t i = 1; i < gradient.size(); ++i) {
    const GradientKey &a = gradient[i - 1], &b = gradient[i];
    if (t <= b.Time) {
      const float span = b.Time - a.Time;
      return glm::mix(a.Color, b.Color, span > 0.f ? (t - a.Time) / span : 1.f);
    }
  }
  return gradient.back().Color;
}

void CampOffscreenIndicatorView::UpdateHealth(float current, float maximum) {
  if (!healthIndicator) return;
  // A maximum of zero or less counts as no health, which also avoids the division.
  const float ratio = maximum > 0.f ? std::clamp(current / maximum, 0.f, 1.f) : 0.f;
  healthIndicator->fillAmount = ratio;
  healthIndicator->color = Evaluate(stagesGradient, ratio);
}

void CampOffscreenIndicatorView::PunchOnHit() {
  if (!indicator || !tweens) return;
  StopScalingAnimation();
  // A punch cut short leaves the scale off, so the next starts from the authored size.
  indicator->transform().SetLocalScale(originalScale);
  scaleTween = tweens->PunchScale(indicator->transform(), punch, duration, vibrato, elasticity);
}

}  // namespace campaign
