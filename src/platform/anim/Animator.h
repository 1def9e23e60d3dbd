// Runs an animation state machine (AnimatorController) on its object: named bool, float, int
// and trigger parameters drive transitions between named states, and the playing state's
// procedural clip moves child transforms on top of their rest pose, after every Update, Tween
// and routine of the frame (LateUpdate). Names can be passed as text or as StringToHash ids.
// Children keep the rest pose captured when the animator first ran. The animated object itself
// may also be moved by game code from where it stands, and the clip rides on top; an object
// placed absolutely every frame (a tween, a follower) should animate a child ("Body") instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::core {
class GameObject;
}

namespace platform::anim {

class Animator : public core::Component {
 public:
  struct StateInfo {
    int shortNameHash = 0;
    std::string_view name;     // empty when no state plays
    float normalizedTime = 0;  // 0..1 over one clip length; counts on past 1
    float length = 0;          // seconds of the clip
    bool loop = false;
    bool IsName(std::string_view stateName) const { return StringToHash(stateName) == shortNameHash; }
  };

  // A stable id of a parameter or state name (FNV-1a), to store once and pass instead of text.
  static int StringToHash(std::string_view name);

  float speed = 1.f;          // multiplies every state's speed
  bool unscaledTime = false;  // run on real time (popups that animate while the game is paused)

  void Visit(content::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Replaces the state machine (given directly, or the description of a shared file); starts over in
  // the default state with default parameters.
  void SetController(AnimatorController controller);
  void SetController(std::shared_ptr<AnimatorController> shared);
  const AnimatorController* controller() const { return active_.get(); }

  void SetBool(std::string_view name, bool value) { SetValue(StringToHash(name), name, value ? 1.f : 0.f, false); }
  void SetBool(int id, bool value) { SetValue(id, {}, value ? 1.f : 0.f, false); }
  void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), name, value, false); }
  void SetFloat(int id, float value) { SetValue(id, {}, value, false); }
  void SetInteger(std::string_view name, int value) { SetValue(StringToHash(name), name, float(value), false); }
  void SetInteger(int id, int value) { SetValue(id, {}, float(value), false); }
  // A trigger stays set until a transition that tests it is taken (or ResetTrigger).
  void SetTrigger(std::string_view name) { SetValue(StringToHash(name), name, 1.f, true); }
  void SetTrigger(int id) { SetValue(id, {}, 1.f, true); }
  void ResetTrigger(std::string_view name) { SetValue(StringToHash(name), name, 0.f, true); }
  void ResetTrigger(int id) { SetValue(id, {}, 0.f, true); }
  bool GetBool(std::string_view name) const { return GetValue(StringToHash(name), name) != 0.f; }
  bool GetBool(int id) const { return GetValue(id, {}) != 0.f; }
  float GetFloat(std::string_view name) const { return GetValue(StringToHash(name), name); }
  float GetFloat(int id) const { return GetValue(id, {}); }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetValue(StringToHash(name), name)); }
  int GetInteger(int id) const { return static_cast<int>(GetValue(id, {})); }
  bool HasParameter(int id) const { return FindParam(id) >= 0; }

  // Switches to a state at once, from a normalized time (an unknown state logs an error).
  void Play(std::string_view stateName, float normalizedTime = 0.f) {
    Jump(StringToHash(stateName), stateName, normalizedTime, 0.f);
  }
  void Play(int stateId, float normalizedTime = 0.f) { Jump(stateId, {}, normalizedTime, 0.f); }
  // Switches to a state, blending out of the current one over the given seconds.
  void CrossFade(std::string_view stateName, float seconds) { Jump(StringToHash(stateName), stateName, 0.f, seconds); }
  void CrossFade(int stateId, float seconds) { Jump(stateId, {}, 0.f, seconds); }
  bool HasState(int stateId) const { return FindState(stateId) >= 0; }

  StateInfo GetCurrentStateInfo() const;
  bool IsInTransition() const { return previous_.state >= 0; }

  // Finds the animated children again and takes their current pose as the rest pose (after
  // the model was rebuilt); the old children are put back to their rest pose first.
  void Rebind();

 private:
  struct Param {
    int id;
    std::string name;
    AnimatorController::ParameterType type;
    float value;
  };
  struct Condition {
    int param;
    AnimatorController::ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    const AnimatorController::Transition* source;
  };
  struct Track {
    int target;
    const MotionClip::Track* track;
  };
  struct State {
    int id;
    const AnimatorController::State* source;
    int speedParam = -1;
    int weightParam = -1;
    std::vector<Track> tracks;
  };
  struct Target {
    std::string path;
    core::WeakRef<core::GameObject> object;
    bool root = false;
    bool written = false;
    glm::vec3 restPosition{0.f}, restScale{1.f};
    glm::quat restRotation{1.f, 0.f, 0.f, 0.f};
    // What was written last frame, to notice when someone else moved the animated object.
    glm::vec3 lastPosition{0.f}, lastScale{1.f}, lastPositionOffset{0.f}, lastScaleFactor{1.f};
    glm::quat lastRotation{1.f, 0.f, 0.f, 0.f}, lastRotationOffset{1.f, 0.f, 0.f, 0.f};
    // This frame's sums.
    glm::vec3 positionOffset{0.f}, scaleOffset{0.f};
    glm::quat rotationOffset{1.f, 0.f, 0.f, 0.f};
  };
  struct Playing {
    int state = -1;
    float time = 0.f;            // seconds into the state, speed applied
    float prevNormalized = 0.f;  // normalized time before this frame's step
  };

  void EnsureBuilt();
  void Build();
  void BindTargets();
  void RestoreRestPose();
  int FindParam(int id) const;
  int FindState(int id) const;
  void SetValue(int id, std::string_view name, float value, bool trigger);
  float GetValue(int id, std::string_view name) const;
  void Jump(int stateId, std::string_view name, float normalizedTime, float fade);
  void StartState(int state, float normalizedTime, float fade);
  void ResetToDefault();
  float StateSpeed(int state) const;
  float Length(int state) const;
  float Normalized(const Playing& p) const { return p.time / Length(p.state); }
  void Advance(Playing& p, float dt);
  bool ExitTimeReached(float exitTime) const;
  bool ConditionsHold(const Transition& t) const;
  void CheckTransitions();
  void Accumulate(const Playing& p, float weight);
  void ApplyPose();
  void WarnOnce(int id, std::string_view name, const char* what) const;

  // Designer field "controller": written inline, or the path of a file shared by many objects.
  std::shared_ptr<AnimatorController> source_;
  std::shared_ptr<const AnimatorController> active_;  // the running copy
  bool dirty = true;
  bool bound = false;
  bool resetOnEnable = false;

  std::vector<Param> params;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Target> targets;
  int defaultState_ = -1;
  Playing current, previous_;
  float fadeElapsed = 0.f, fadeDuration = 0.f;
  mutable std::unordered_set<int> warned;
};

}  // namespace platform::anim
