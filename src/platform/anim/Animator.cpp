/*
 * Compiles a controller description into indexed tables, then each LateUpdate advances the playing
 * state, takes at most one transition and writes the clip offsets over the rest poses. Build fills
 * the tables from the private copy in active_; they hold pointers into that copy and indices into
 * one another, so they are replaced together. Parameter setters only store values, which
 * CheckTransitions reads on the next LateUpdate. Jumps and transitions both go through StartState,
 * which keeps the outgoing state in previous_ for ApplyPose to blend from.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform::anim {

using Controller = AnimatorController;

// The unsigned char keeps bytes above 127 from being sign-extended, and the unsigned product wraps
// by definition. Lookups compare ids alone, so two names with the same hash would count as one and
// Build would report the second as declared twice.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Visit(content::FieldVisitor& v) {
  v.Field("controller", source_);
  v.Field("speed", speed);
  v.Field("unscaledTime", unscaledTime);
  // Loading may have replaced source_, so the running copy is dropped and the next EnsureBuilt
  // makes a new one.
  if (v.IsLoading()) {
    active_.reset();
    dirty = true;
  }
}

void Animator::Awake() { EnsureBuilt(); }

void Animator::OnEnable() {
  // Like a fresh object: a pooled enemy taken again starts in its default state.
  if (resetOnEnable) ResetToDefault();
  resetOnEnable = false;
}

// The flag starts false, so the first enable skips the reset; Build has its own start in the
// default state.
void Animator::OnDisable() { resetOnEnable = true; }

void Animator::SetController(AnimatorController controller) {
  SetController(std::make_shared<AnimatorController>(std::move(controller)));
}

// The old copy must go first, because Build copies source_ only when active_ is empty. A null
// pointer gives an empty controller that plays nothing.
void Animator::SetController(std::shared_ptr<AnimatorController> shared) {
  source_ = std::move(shared);
  active_.reset();
  Build();
}

void Animator::EnsureBuilt() {
  if (dirty) Build();
}

void Animator::Build() {
  dirty = false;
  // Must come before targets is cleared, since the rest poses are stored there. Otherwise the next
  // binding would take the animated pose of the children as their rest.
  RestoreRestPose();
  // The running copy is kept apart from the designer fields, so that editing them (debug
  // panel) never leaves the state machine pointing into changed lists.
  if (!active_)
    active_ =
        source_ ? std::make_shared<const AnimatorController>(*source_) : std::make_shared<const AnimatorController>();
  const Controller& c = *active_;
  const std::string owner = "Animator on '" + gameObject().name + "': ";
  params.clear();
  states_.clear();
  transitions_.clear();
  targets.clear();
  // Names reported against the old tables may be reported again for the new ones. Children are
  // looked up at the next LateUpdate, not here.
  warned.clear();
  bound = false;

  for (const auto& p : c.parameters) {
    const int id = StringToHash(p.name);
    if (FindParam(id) >= 0) {
      core::Log::Error(owner + "parameter '" + p.name + "' is declared twice");
      continue;
    }
    // Flags are stored as exactly 0 or 1, so a default of 5 becomes 1; numeric parameters keep
    // their default.
    const bool isFlag = p.type == Controller::ParameterType::Bool || p.type == Controller::ParameterType::Trigger;
    params.push_back({id, p.name, p.type, isFlag ? (p.defaultValue != 0.f ? 1.f : 0.f) : p.defaultValue});
  }

  // Tracks with the same path share one target, so their offsets add up instead of overwriting
  // each other. An empty path means the animated object itself.
  auto targetIndex = [&](const std::string& path) {
    for (size_t i = 0; i < targets.size(); ++i)
      if (targets[i].path == path) return static_cast<int>(i);
    Target t;
    t.path = path;
    t.root = path.empty();
    targets.push_back(std::move(t));
    return static_cast<int>(targets.size() - 1);
  };
  // Returns -1 both for no name and for an unusable one; StateSpeed and Accumulate then leave out
  // the factor.
  auto floatParam = [&](const std::string& name, const std::string& stateName) {
    if (name.empty()) return -1;
    const int index = FindParam(StringToHash(name));
    if (index < 0 || params[index].type != Controller::ParameterType::Float) {
      core::Log::Error(owner + "state '" + stateName + "' uses '" + name + "', which is not a float parameter");
      return -1;
    }
    return index;
  };
  for (const auto& s : c.states) {
    const int id = StringToHash(s.name);
    if (FindState(id) >= 0) {
      core::Log::Error(owner + "state '" + s.name + "' is declared twice");
      continue;
    }
    State state{id, &s, -1, -1, {}};
    state.speedParam = floatParam(s.speedParameter, s.name);
    state.weightParam = floatParam(s.weightParameter, s.name);
    for (const auto& track : s.motion.tracks) state.tracks.push_back({targetIndex(track.target), &track});
    states_.push_back(std::move(state));
  }

  // Any-state transitions are checked before those of the playing state.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : c.transitions) {
      const bool any = t.from == Controller::kAnyState;
      // Pass 0 keeps the any-state transitions and pass 1 the rest, each group in authored order.
      if (any != (pass == 0)) continue;
      Transition rt{any ? -1 : FindState(StringToHash(t.from)), FindState(StringToHash(t.to)), {}, &t};
      if ((!any && rt.from < 0) || rt.to < 0) {
        core::Log::Error(owner + "transition '" + t.from + "' -> '" + t.to + "' names an unknown state");
        continue;
      }
      // One unknown parameter drops the whole transition: without that condition it could fire
      // when it was not meant to.
      bool ok = true;
      for (const auto& cond : t.conditions) {
        const int param = FindParam(StringToHash(cond.parameter));
        if (param < 0) {
          core::Log::Error(owner + "transition '" + t.from + "' -> '" + t.to + "' tests unknown parameter '" +
                           cond.parameter + "'");
          ok = false;
          break;
        }
        rt.conditions.push_back({param, cond.mode, cond.threshold});
      }
      if (ok) transitions_.push_back(std::move(rt));
    }
  }

  // The first state is the fallback, also when the named default is unknown. With no states the
  // index stays -1 and LateUpdate does nothing.
  defaultState_ = states_.empty() ? -1 : 0;
  if (!c.defaultState.empty()) {
    const int d = FindState(StringToHash(c.defaultState));
    if (d < 0)
      core::Log::Error(owner + "default state '" + c.defaultState + "' does not exist");
    else
      defaultState_ = d;
  }
  previous_ = {};
  current = {};
  StartState(defaultState_, 0.f, 0.f);
}

// Only triggers are cleared; bool, float and int parameters keep their values through a disable
// and enable.
void Animator::ResetToDefault() {
  EnsureBuilt();
  for (auto& p : params)
    if (p.type == Controller::ParameterType::Trigger) p.value = 0.f;
  previous_ = {};
  StartState(defaultState_, 0.f, 0.f);
}

// A missing child leaves an empty reference that ApplyPose skips. The bound flag is set
// regardless, so the search and its warning are not repeated every frame.
void Animator::BindTargets() {
  bound = true;
  for (auto& t : targets) {
    core::GameObject* o = &gameObject();
    if (!t.root) {
      core::Transform* found = transform().Find(t.path);
      o = found ? &found->gameObject() : nullptr;
      if (!o) {
        core::Log::Warning("Animator on '" + gameObject().name + "': no child '" + t.path + "' to animate");
        t.object.Reset();
        continue;
      }
    }
    t.object = o;
    t.written = false;
    const core::Transform& tr = o->transform();
    t.restPosition = tr.localPosition();
    t.restRotation = tr.localRotation();
    t.restScale = tr.localScale();
  }
}

// The root is left where it stands, as game code may have moved it. Clearing the written flag
// keeps a second call from undoing later changes to a child.
void Animator::RestoreRestPose() {
  for (auto& t : targets) {
    core::GameObject* o = t.object.Get();
    if (!o || !t.written || t.root) continue;
    o->transform().SetLocalPosition(t.restPosition);
    o->transform().SetLocalRotation(t.restRotation);
    o->transform().SetLocalScale(t.restScale);
    t.written = false;
  }
}

// Restoring must precede binding, or the last frame's offsets would be captured as rest and then
// added again.
void Animator::Rebind() {
  EnsureBuilt();
  RestoreRestPose();
  BindTargets();
}

int Animator::FindParam(int id) const {
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].id == id) return static_cast<int>(i);
  return -1;
}

int Animator::FindState(int id) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].id == id) return static_cast<int>(i);
  return -1;
}

// One warning per id until the next Build, whatever the kind of problem. The set is mutable so
// that const getters can warn too.
void Animator::WarnOnce(int id, std::string_view name, const char* what) const {
  if (!warned.insert(id).second) return;
  const std::string shown = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
  core::Log::Warning("Animator on '" + gameObject().name + "': " + what + " " + shown + " does not exist");
}

void Animator::SetValue(int id, std::string_view name, float value, bool trigger) {
  EnsureBuilt();
  const int index = FindParam(id);
  if (index < 0) {
    WarnOnce(id, name, "parameter");
    return;
  }
  Param& p = params[index];
  // Triggers and other parameters are not interchangeable: SetTrigger on a bool is refused, and so
  // is SetBool on a trigger.
  if (trigger != (p.type == Controller::ParameterType::Trigger)) {
    WarnOnce(id, name, trigger ? "trigger" : "non-trigger parameter");
    return;
  }
  // Every value is held as a float; rounding makes 2.6 into 3, so Equals and NotEqual compare
  // whole numbers.
  if (p.type == Controller::ParameterType::Int) value = std::round(value);
  p.value = value;
}

float Animator::GetValue(int id, std::string_view name) const {
  const int index = FindParam(id);
  if (index < 0) {
    WarnOnce(id, name, "parameter");
    return 0.f;
  }
  return params[index].value;
}

void Animator::Jump(int stateId, std::string_view name, float normalizedTime, float fade) {
  EnsureBuilt();
  const int state = FindState(stateId);
  if (state < 0) {
    const std::string shown = name.empty() ? "#" + std::to_string(stateId) : "'" + std::string(name) + "'";
    core::Log::Error("Animator on '" + gameObject().name + "': no state " + shown + " to play");
    return;
  }
  StartState(state, normalizedTime, fade);
}

// A fade needs a playing state to blend from; otherwise this is a hard cut. Starting a fade during
// another one drops the older outgoing state.
void Animator::StartState(int state, float normalizedTime, float fade) {
  if (fade > 0.f && current.state >= 0) {
    previous_ = current;
    fadeElapsed = 0.f;
    fadeDuration = fade;
  } else {
    previous_ = {};
  }
  current.state = state;
  if (state < 0) return;
  // Starting at 0.5 in a clip of 2 seconds sets the time to 1. The previous normalized time gets
  // the same start, so exit times before it do not count as just crossed.
  current.time = normalizedTime * Length(state);
  current.prevNormalized = normalizedTime;
}

// The lower bound keeps the division in Normalized and the fmod in Accumulate away from zero.
float Animator::Length(int state) const {
  if (state < 0) return 1.f;
  return std::max(states_[state].source->motion.length, 1e-4f);
}

// The parameter multiplies the authored speed: 2 with a parameter of 0.5 gives 1, and a parameter
// of 0 holds the clip still.
float Animator::StateSpeed(int state) const {
  const State& s = states_[state];
  float v = s.source->speed;
  if (s.speedParam >= 0) v *= params[s.speedParam].value;
  return v;
}

void Animator::Advance(Playing& p, float dt) {
  if (p.state < 0) return;
  p.prevNormalized = Normalized(p);
  p.time += dt * StateSpeed(p.state);
}

// For a loop with exit time 0.75, a step from 1.7 to 1.8 passes because floor(1.05) is above
// floor(0.95), while the next step to 1.9 does not. An exit time of 1 or more is a plain
// comparison, so 2 means after two full cycles.
bool Animator::ExitTimeReached(float exitTime) const {
  const float now = Normalized(current), before = current.prevNormalized;
  // A looping state offers an early exit time once per cycle; otherwise it is passed for good.
  if (states_[current.state].source->motion.loop && exitTime < 1.f)
    return std::floor(now - exitTime) > std::floor(before - exitTime);
  return now >= exitTime;
}

// An empty list holds, so a transition without conditions depends on its exit time alone, or is
// taken at once if it has none.
bool Animator::ConditionsHold(const Transition& t) const {
  for (const auto& c : t.conditions) {
    const float v = params[c.param].value;
    bool ok = false;
    switch (c.mode) {
      case Controller::ConditionMode::If:
        ok = v != 0.f;
        break;
      case Controller::ConditionMode::IfNot:
        ok = v == 0.f;
        break;
      case Controller::ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case Controller::ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case Controller::ConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case Controller::ConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::CheckTransitions() {
  if (current.state < 0) return;
  for (const auto& t : transitions_) {
    if (t.from >= 0 && t.from != current.state) continue;
    // Without this test an any-state transition on a bool that stays true would restart its own
    // state every frame.
    if (t.from < 0 && t.to == current.state && !t.source->canTransitionToSelf) continue;
    if (t.source->hasExitTime && !ExitTimeReached(t.source->exitTime)) continue;
    if (!ConditionsHold(t)) continue;
    // Triggers are consumed only once the transition is certain, so a candidate that failed leaves
    // them set for the ones after it.
    for (const auto& c : t.conditions)
      if (params[c.param].type == Controller::ParameterType::Trigger) params[c.param].value = 0.f;
    StartState(t.to, 0.f, t.source->duration);
    return;  // one transition per frame
  }
}

void Animator::Accumulate(const Playing& p, float weight) {
  if (p.state < 0) return;
  const State& s = states_[p.state];
  const MotionClip& clip = s.source->motion;
  const float length = Length(p.state);
  // A loop wraps, so 2.5 seconds into a clip of length 1 samples 0.5; other clips hold their last
  // moment. Negative times sample the start.
  const float clipTime = clip.loop ? std::fmod(std::max(p.time, 0.f), length) : std::clamp(p.time, 0.f, length);
  if (s.weightParam >= 0) weight *= params[s.weightParam].value;
  for (const auto& track : s.tracks) {
    Target& target = targets[track.target];
    const MotionClip::Track& m = *track.track;
    const glm::vec3 amount = m.value * (m.Weight(clipTime) * weight);
    switch (m.property) {
      case MotionClip::Property::Position:
        target.positionOffset += amount;
        break;
      case MotionClip::Property::Rotation:
        // The angles are weighted before conversion to a quaternion. Rotations do not commute, so
        // the order of tracks matters when several turn the same target.
        target.rotationOffset = target.rotationOffset * core::EulerToQuat(amount);
        break;
      case MotionClip::Property::Scale:
        target.scaleOffset += amount;
        break;
    }
  }
}

void Animator::ApplyPose() {
  for (auto& t : targets) {
    t.positionOffset = glm::vec3(0.f);
    t.scaleOffset = glm::vec3(0.f);
    t.rotationOffset = glm::quat(1.f, 0.f, 0.f, 0.f);
  }
  // The weights add up to 1: 0.1 seconds into a fade of 0.4, the current state gets 0.25 and the
  // previous one 0.75. On the frame a fade starts, the pose is still entirely the previous
  // state's.
  float k = 1.f;
  if (previous_.state >= 0) k = fadeDuration > 0.f ? std::clamp(fadeElapsed / fadeDuration, 0.f, 1.f) : 1.f;
  Accumulate(current, k);
  if (previous_.state >= 0) Accumulate(previous_, 1.f - k);

  for (auto& t : targets) {
    core::GameObject* o = t.object.Get();
    if (!o) continue;
    core::Transform& tr = o->transform();
    // The offset written last time is taken out again: if 12 was written as rest 10 plus offset 2
    // and the object now stands at 15, its rest becomes 13. The rotation offset was multiplied on
    // the right, so its inverse goes there too.
    if (t.root && t.written) {
      // Someone else (a tween, a follower) moved the object: their value is the new rest.
      if (tr.localPosition() != t.lastPosition) t.restPosition = tr.localPosition() - t.lastPositionOffset;
      if (tr.localRotation() != t.lastRotation)
        t.restRotation = tr.localRotation() * glm::inverse(t.lastRotationOffset);
      if (tr.localScale() != t.lastScale) {
        // A scale of 3 found after a factor of 1.5 gives a rest of 2. An axis whose factor was
        // almost zero cannot be divided back, so its scale is taken as it is.
        const glm::vec3 f = t.lastScaleFactor, s = tr.localScale();
        for (int i = 0; i < 3; ++i) t.restScale[i] = std::abs(f[i]) > 1e-4f ? s[i] / f[i] : s[i];
      }
    }
    // Scale offsets are relative to 1, so 0.25 enlarges by a quarter. The floor at 0 keeps a large
    // negative offset from mirroring the object.
    const glm::vec3 factor = glm::max(glm::vec3(1.f) + t.scaleOffset, glm::vec3(0.f));
    t.lastPosition = t.restPosition + t.positionOffset;
    t.lastRotation = t.restRotation * t.rotationOffset;
    t.lastScale = t.restScale * factor;
    t.lastPositionOffset = t.positionOffset;
    t.lastRotationOffset = t.rotationOffset;
    t.lastScaleFactor = factor;
    tr.SetLocalPosition(t.lastPosition);
    tr.SetLocalRotation(t.lastRotation);
    tr.SetLocalScale(t.lastScale);
    // Read back what the transform keeps, so that the next comparison is exact.
    t.lastPosition = tr.localPosition();
    t.lastRotation = tr.localRotation();
    t.lastScale = tr.localScale();
    t.written = true;
  }
}

// Time advances before transitions are checked, because exit times compare the positions before
// and after this step. The pose comes last so that it reflects a state change made in the same
// frame.
void Animator::LateUpdate() {
  EnsureBuilt();
  if (current.state < 0) return;
  if (!bound) BindTargets();
  const float dt = (unscaledTime ? time().unscaledDeltaTime : time().deltaTime) * speed;
  Advance(current, dt);
  if (previous_.state >= 0) {
    Advance(previous_, dt);
    // The outgoing state keeps playing while it fades. The fade runs on the animator's scaled
    // time, so at speed 2 a fade of 0.4 lasts 0.2 seconds.
    fadeElapsed += dt;
    if (fadeElapsed >= fadeDuration) previous_ = {};
  }
  CheckTransitions();
  ApplyPose();
}

// During a fade this describes the incoming state. The name is a view into the running controller
// copy, so it must not be kept past a rebuild.
Animator::StateInfo Animator::GetCurrentStateInfo() const {
  StateInfo info;
  if (current.state < 0) return info;
  const State& s = states_[current.state];
  info.shortNameHash = s.id;
  info.name = s.source->name;
  info.length = Length(current.state);
  info.normalizedTime = Normalized(current);
  info.loop = s.source->motion.loop;
  return info;
}

}  // namespace platform::anim
