// The tweening facility: makes tweens and sequences and advances them in the world's Tweens
// phase, from the frame after the one they were made in. A tween's target (the transform's
// GameObject, or the Object passed in) may die under it: the tween then stops by itself,
// without callbacks, never touching it again. Values of other libraries (a fill amount, an
// opacity, a volume) are tweened through To with a getter and a setter.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform::core {
class Object;
class Transform;
class World;
}  // namespace platform::core

namespace platform::tween {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Adds the Tweens phase hook and publishes the manager as the world's TweenManager
  // facility. The world must outlive the manager, or Uninstall first.
  void Install(core::World& world);
  void Uninstall();
  // One step of every playing tween; the installed hook calls it each frame.
  void Update(float deltaTime, float unscaledDeltaTime, long frame);

  // Slots made ahead of time. More tweens than this still work: the pool grows and one
  // warning is logged.
  void SetCapacity(int tweens, int sequences);
  int TweenCapacity() const;
  int SequenceCapacity() const;
  int ActiveTweens() const;  // alive tweens, those inside sequences included
  int ActiveSequences() const;

  void SetDefaultEase(Ease ease) { defaultEase = ease; }
  Ease DefaultEase() const { return defaultEase; }

  // Values behind a getter and a setter. target may be null when nothing can die under the
  // tween; otherwise the tween stops with it.
  Tween To(core::Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
           float duration);
  Tween To(core::Object* target, std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
           const glm::vec2& endValue, float duration);
  Tween To(core::Object* target, std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
           const glm::vec3& endValue, float duration);
  Tween To(core::Object* target, std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
           const glm::vec4& endValue, float duration);
  // A float field of the target (value must live as long as target).
  Tween To(core::Object* target, float& value, float endValue, float duration);
  // A colour (r, g, b, a), component by component.
  Tween Color(core::Object* target, std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
              const glm::vec4& endValue, float duration);

  // Transforms; the target is the transform's GameObject.
  Tween Move(core::Transform& transform, const glm::vec3& endValue, float duration);
  Tween MoveX(core::Transform& transform, float endValue, float duration) {
    return MoveAxis(transform, 0, endValue, duration, false);
  }
  Tween MoveY(core::Transform& transform, float endValue, float duration) {
    return MoveAxis(transform, 1, endValue, duration, false);
  }
  Tween MoveZ(core::Transform& transform, float endValue, float duration) {
    return MoveAxis(transform, 2, endValue, duration, false);
  }
  Tween LocalMove(core::Transform& transform, const glm::vec3& endValue, float duration);
  Tween LocalMoveX(core::Transform& transform, float endValue, float duration) {
    return MoveAxis(transform, 0, endValue, duration, true);
  }
  Tween LocalMoveY(core::Transform& transform, float endValue, float duration) {
    return MoveAxis(transform, 1, endValue, duration, true);
  }
  Tween LocalMoveZ(core::Transform& transform, float endValue, float duration) {
    return MoveAxis(transform, 2, endValue, duration, true);
  }
  // Euler angles in degrees (see RotateMode), or a quaternion (the shortest way).
  Tween Rotate(core::Transform& transform, const glm::vec3& eulerDegrees, float duration,
               RotateMode mode = RotateMode::Fast);
  Tween Rotate(core::Transform& transform, const glm::quat& endValue, float duration);
  Tween LocalRotate(core::Transform& transform, const glm::vec3& eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(core::Transform& transform, const glm::quat& endValue, float duration);
  Tween Scale(core::Transform& transform, const glm::vec3& endValue, float duration);
  Tween Scale(core::Transform& transform, float uniform, float duration) {
    return Scale(transform, glm::vec3(uniform), duration);
  }
  // Shakes the local scale by up to punch and settles back: vibrato swings over the duration,
  // elasticity 0-1 scales the backswing. Linear ease unless set otherwise.
  Tween PunchScale(core::Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);

  // Moves the world position along a smooth (Catmull-Rom) curve from where it is through the
  // waypoints, at an even speed (the ease shapes the progress along the curve).
  Tween Path(core::Transform& transform, std::vector<glm::vec3> waypoints, float duration);

  // An empty sequence; with a target it stops when the target is destroyed (pass the
  // component whose callbacks it runs).
  Sequence CreateSequence(core::Object* target = nullptr);

  // Kills the tweens and sequences of a target (tweens inside sequences too).
  void KillTweensOf(const core::Object& target, bool complete = false);
  void KillTweensOf(const core::Transform& transform, bool complete = false);
  bool IsTweening(const core::Object& target) const;
  void KillAll(bool complete = false);

 private:
  Tween Make(core::Object* target, int kind, float duration);
  Tween MoveAxis(core::Transform& transform, int axis, float endValue, float duration, bool local);
  Tween MakeTransform(core::Transform& transform, int kind, const glm::vec4& endValue, float duration);
  long CurrentFrame() const;

  std::shared_ptr<TweenCore> core_;
  core::World* world_ = nullptr;
  int hook = 0;
  Ease defaultEase = Ease::OutQuad;
};

}  // namespace platform::tween
