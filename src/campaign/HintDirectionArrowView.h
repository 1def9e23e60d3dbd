// An arrow at the soldier's feet that points at a target on the map (the flag to capture,
// the camp to repair, a tutorial step). It grows in when given a target, turns towards it
// each frame in the horizontal plane, shrinks as the soldier comes within hidingDistance,
// and shrinks away and deactivates when hidden.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/ioc/View.h"

namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}

namespace campaign {

class HintDirectionArrowView : public platform::ioc::View {
 public:
  float scalingTime = 0.3f;
  float hidingDistance = 3;

  // By the context when the view registers.
  void Inject(platform::ioc::Injector& in);
  // Shows the arrow pointing at target.
  void SetTargetTransform(platform::core::GameObject& target);
  // Forgets the target and shrinks the arrow away.
  void Hide();
  platform::core::GameObject* Target() const { return targetTransform.Get(); }

  void LateUpdate() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::core::WeakRef<platform::core::GameObject> targetTransform;
  platform::tween::TweenManager* tweenManager = nullptr;
};

}  // namespace campaign
