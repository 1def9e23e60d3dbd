/*
 * Keeps a value within its bounds and shows it by moving the anchors of the fill rectangle. Every
 * change of value ends in UpdateFill, except loading, where OnEnable does it later.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

float Slider::Clamped(float v) const {
  // The bounds may be given in either order, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping, so setting 5 on a slider already at its maximum of 1 tells no one.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateFill();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed bounds work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

void Slider::UpdateFill() {
  if (!fillRect) return;
  const float t = normalizedValue();
  switch (direction) {
    case Direction::LeftToRight:
      fillRect->SetAnchors({0, 0}, {t, 1});
      break;
    case Direction::RightToLeft:
      fillRect->SetAnchors({1 - t, 0}, {1, 1});
      break;
    case Direction::BottomToTop:
      fillRect->SetAnchors({0, 0}, {1, t});
      break;
    case Direction::TopToBottom:
      fillRect->SetAnchors({0, 1 - t}, {1, 1});
      break;
  }
}

void Slider::Visit(content::FieldVisitor& v) {
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("wholeNumbers", wholeNumbers);
  v.Field("direction", direction);
  v.Field("fillRect", fillRect);
  float stored = value_;
  v.Field("value", stored);
  // Clamping needs the bounds and wholeNumbers, so the value is read after them.
  if (v.IsLoading()) value_ = Clamped(stored);
}

}  // namespace platform::ui
