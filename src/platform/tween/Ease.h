// The easing curves a tween can follow, as a designer names them (InOutSine, OutBack...).
// Evaluate maps the tween's progress 0..1 to the curve's value: 0 at 0 and 1 at 1 for every
// curve; Back and Elastic overshoot in between. The curves are the usual Penner equations.
#pragma once

namespace platform::tween {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float Evaluate(Ease ease, float t);

// The name as written in content ("InOutSine"), and back; unknown names give false.
const char* EaseName(Ease ease);
bool ParseEase(const char* name, Ease& out);

}  // namespace platform::tween
