// An edge-of-screen marker: while its target is off screen (or behind the camera) the marker
// sits on the screen's edge inside the margins, its ring turned from the soldier towards the
// target; on screen it hides. It scales in and out. The camp's and the leading enemy's
// markers derive from it; OffscreenMarker holds the placement rule.
#pragma once

#include <functional>

#include "campaign/OffscreenMarker.h"
#include "platform/core/Object.h"
#include "platform/ioc/View.h"
#include "platform/tween/Tween.h"

namespace platform::core {
class GameObject;
class Transform;
}  // namespace platform::core
namespace platform::ui {
class IScreenProjector;
class RectTransform;
}  // namespace platform::ui
namespace platform::tween {
class TweenManager;
}
namespace data {
class CommonOptions;
}

namespace platform::ioc {
class Injector;
}

namespace campaign {

class BaseOffscreenIndicatorView : public platform::ioc::View {
 public:
  enum class Effect { None = 0, Scale = 1 };

  // Designer fields.
  platform::core::GameObject* indicator = nullptr;
  platform::ui::RectTransform* outerRingTrans = nullptr;
  platform::core::GameObject* targetTrans = nullptr;
  // A tip that circles the marker towards the target: the screen drawing does not turn
  // rectangles, so the ring's turn alone would not show.
  platform::ui::RectTransform* pointerTrans = nullptr;
  float pointerDistance = 50;
  float targetZOffset = -1.2f;
  float regularBannerPixelHeight = 70, tabletBannerPixelHeight = 110;
  float leftIntendPercent = 0.065f, rightIntendPercent = 0.065f, topIntendPercent = 0.032f,
        bottomIntendPercent = 0.065f;
  Effect appearanceEffect = Effect::Scale, disappearanceEffect = Effect::Scale;
  float appearanceEffectTime = 0.5f, disappearanceEffectTime = 0.2f;

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void LateUpdate() override;
  // Run first thing every frame: the mediator's chance to pick a new target.
  std::function<void()> onLateUpdate;

  // On registration: the marker's node, the soldier as origin, the target if given, the
  // limits; the marker starts at scale zero.
  void Prepare(platform::core::GameObject* target);
  void CalcScreenLimits();
  void SetTarget(platform::core::GameObject* target);
  void Show();
  void Hide();
  void StopScalingAnimation();

  bool IsShowing() const { return showing; }
  platform::core::GameObject* Target() const { return target.Get(); }
  const OffscreenMarker::Limits& Limits() const { return limits; }

 protected:
  glm::vec3 originalScale{1.f};
  platform::tween::TweenManager* tweens = nullptr;
  platform::tween::Tween scaleTween;

 private:
  data::CommonOptions* commonOptions = nullptr;
  const platform::ui::IScreenProjector* camera = nullptr;
  platform::ui::RectTransform* indicatorTrans = nullptr;
  platform::core::WeakRef<platform::core::GameObject> target;
  OffscreenMarker::Limits limits;
  glm::ivec2 limitsFor{0, 0};  // the screen size the limits were worked out for
  bool showing = false;
};

}  // namespace campaign
