// A progress bar between minValue and maxValue (loading bar, wave progress, health bars).
// Setting the value stretches the fill rectangle's anchors along the slider's direction.
// Display only: touches do not drag it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class RectTransform;

class Slider : public core::Component {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  RectTransform* fillRect = nullptr;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds with wholeNumbers), updates the fill, and tells listeners on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override { UpdateFill(); }

 private:
  float Clamped(float v) const;
  void UpdateFill();

  float value_ = 0;
};

}  // namespace platform::ui
