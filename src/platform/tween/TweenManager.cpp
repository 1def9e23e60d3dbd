/*
 * Makes tweens and sequences for game code and drives them from the world's loop. Each factory
 * creates a node in the shared TweenCore, fills in its values and returns a handle made of the
 * core, the slot and its generation. Filling the node after creating it works because it starts
 * only in a later Update, which is also when start values are read. Install hooks Update into the
 * world's tween phase; without a world, Update has to be called by hand.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenCore.h"

namespace platform::tween {

namespace {
glm::vec4 QuatToVec(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
}  // namespace

TweenManager::TweenManager() : core_(std::make_shared<TweenCore>()) {}

TweenManager::~TweenManager() {
  // The hook captures this, so it goes first. Shutdown is needed too, because handles kept by game
  // code share the core and would keep its nodes and callbacks alive.
  Uninstall();
  core_->Shutdown();
}

void TweenManager::Install(core::World& world) {
  // Leaves the former world first, so that one hook at most is registered and no frame is counted
  // twice.
  Uninstall();
  world_ = &world;
  hook = world.AddPhaseHook(core::World::Phase::Tweens, [this] {
    const core::Time& t = world_->time();
    Update(t.deltaTime, t.unscaledDeltaTime, t.frameCount);
  });
  world.SetFacility<TweenManager>(this);
}

void TweenManager::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(hook);
  // Another manager may have taken this place in the meantime; its entry is left alone.
  if (world_->Facility<TweenManager>() == this) world_->SetFacility<TweenManager>(nullptr);
  world_ = nullptr;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime, long frame) {
  core_->Update(deltaTime, unscaledDeltaTime, frame);
}

// Without a world new nodes are stamped 0, so an Update by hand moves them from frame 1 on.
long TweenManager::CurrentFrame() const { return world_ ? world_->time().frameCount : 0; }

void TweenManager::SetCapacity(int tweens, int sequences) { core_->SetCapacity(tweens, sequences); }
int TweenManager::TweenCapacity() const { return core_->TweenCapacity(); }
int TweenManager::SequenceCapacity() const { return core_->SequenceCapacity(); }
int TweenManager::ActiveTweens() const { return core_->TweenCount(); }
int TweenManager::ActiveSequences() const { return core_->SequenceCount(); }

// The default ease is copied now, so changing it later affects only new tweens. A negative
// duration becomes 0, which puts the tween on its end value at its first step.
Tween TweenManager::Make(core::Object* target, int kind, float duration) {
  const uint32_t index = core_->Create(false, target, CurrentFrame());
  TweenNode& n = core_->At(index);
  n.kind = static_cast<TweenKind>(kind);
  n.duration = std::max(duration, 0.f);
  n.ease = defaultEase;
  return Tween(core_, index, n.generation);
}

Tween TweenManager::To(core::Object* target, std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration) {
  Tween t = Make(target, static_cast<int>(TweenKind::Custom), duration);
  TweenNode& n = core_->At(t.index_);
  // Smaller values travel as a vec4 padded with zeros, so the core needs one formula for all; the
  // setter takes back its own components. Getter and setter must be callable, as the wrappers call
  // them untested.
  n.getter = [g = std::move(getter)] { return glm::vec4(g(), 0.f, 0.f, 0.f); };
  n.setter = [s = std::move(setter)](const glm::vec4& v) { s(v.x); };
  n.endValue = glm::vec4(endValue, 0.f, 0.f, 0.f);
  return t;
}

Tween TweenManager::To(core::Object* target, std::function<glm::vec2()> getter,
                       std::function<void(const glm::vec2&)> setter, const glm::vec2& endValue, float duration) {
  Tween t = Make(target, static_cast<int>(TweenKind::Custom), duration);
  TweenNode& n = core_->At(t.index_);
  n.getter = [g = std::move(getter)] { return glm::vec4(g(), 0.f, 0.f); };
  n.setter = [s = std::move(setter)](const glm::vec4& v) { s(glm::vec2(v)); };
  n.endValue = glm::vec4(endValue, 0.f, 0.f);
  return t;
}

Tween TweenManager::To(core::Object* target, std::function<glm::vec3()> getter,
                       std::function<void(const glm::vec3&)> setter, const glm::vec3& endValue, float duration) {
  Tween t = Make(target, static_cast<int>(TweenKind::Custom), duration);
  TweenNode& n = core_->At(t.index_);
  n.getter = [g = std::move(getter)] { return glm::vec4(g(), 0.f); };
  n.setter = [s = std::move(setter)](const glm::vec4& v) { s(glm::vec3(v)); };
  n.endValue = glm::vec4(endValue, 0.f);
  return t;
}

Tween TweenManager::To(core::Object* target, std::function<glm::vec4()> getter,
                       std::function<void(const glm::vec4&)> setter, const glm::vec4& endValue, float duration) {
  Tween t = Make(target, static_cast<int>(TweenKind::Custom), duration);
  TweenNode& n = core_->At(t.index_);
  n.getter = std::move(getter);
  n.setter = std::move(setter);
  n.endValue = endValue;
  return t;
}

Tween TweenManager::To(core::Object* target, float& value, float endValue, float duration) {
  // The address is kept, so the value must live as long as the tween. Pass the object that owns it
  // as target: the core then stops before touching it once that object is destroyed. A null target
  // gives no such check.
  float* field = &value;
  return To(
      target, [field] { return *field; }, [field](float v) { *field = v; }, endValue, duration);
}

Tween TweenManager::Color(core::Object* target, std::function<glm::vec4()> getter,
                          std::function<void(const glm::vec4&)> setter, const glm::vec4& endValue, float duration) {
  return To(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenManager::MakeTransform(core::Transform& transform, int kind, const glm::vec4& endValue, float duration) {
  // With the game object as target, the core tests it before using the raw transform pointer, and
  // KillTweensOf finds the tween under it.
  Tween t = Make(&transform.gameObject(), kind, duration);
  TweenNode& n = core_->At(t.index_);
  n.transform = &transform;
  n.endValue = endValue;
  return t;
}

Tween TweenManager::Move(core::Transform& transform, const glm::vec3& endValue, float duration) {
  return MakeTransform(transform, static_cast<int>(TweenKind::Position), glm::vec4(endValue, 0.f), duration);
}

Tween TweenManager::LocalMove(core::Transform& transform, const glm::vec3& endValue, float duration) {
  return MakeTransform(transform, static_cast<int>(TweenKind::LocalPosition), glm::vec4(endValue, 0.f), duration);
}

Tween TweenManager::MoveAxis(core::Transform& transform, int axis, float endValue, float duration, bool local) {
  const auto kind = local ? TweenKind::LocalPosition : TweenKind::Position;
  Tween t = MakeTransform(transform, static_cast<int>(kind), glm::vec4(endValue, 0.f, 0.f, 0.f), duration);
  // Must be 0, 1 or 2, as it indexes the vector; Startup moves the end value from x to this
  // component.
  core_->At(t.index_).axis = static_cast<int8_t>(axis);
  return t;
}

Tween TweenManager::Rotate(core::Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
  // Interpolating the angles themselves keeps whole turns: from 0 to 720 the object spins twice.
  // The quaternion way below sees 720 as no turn at all and takes 270 as 90 the other way round.
  if (mode == RotateMode::FastBeyond360)
    return MakeTransform(transform, static_cast<int>(TweenKind::EulerRotation), glm::vec4(eulerDegrees, 0.f), duration);
  Tween t = MakeTransform(transform, static_cast<int>(TweenKind::Rotation), glm::vec4(eulerDegrees, 0.f), duration);
  // Tells Startup that endValue holds degrees; the conversion waits until then because a relative
  // end needs the start rotation.
  core_->At(t.index_).eulerInput = true;
  return t;
}

Tween TweenManager::Rotate(core::Transform& transform, const glm::quat& endValue, float duration) {
  return MakeTransform(transform, static_cast<int>(TweenKind::Rotation), QuatToVec(endValue), duration);
}

Tween TweenManager::LocalRotate(core::Transform& transform, const glm::vec3& eulerDegrees, float duration,
                                RotateMode mode) {
  if (mode == RotateMode::FastBeyond360)
    return MakeTransform(transform, static_cast<int>(TweenKind::LocalEulerRotation), glm::vec4(eulerDegrees, 0.f),
                         duration);
  Tween t =
      MakeTransform(transform, static_cast<int>(TweenKind::LocalRotation), glm::vec4(eulerDegrees, 0.f), duration);
  core_->At(t.index_).eulerInput = true;
  return t;
}

Tween TweenManager::LocalRotate(core::Transform& transform, const glm::quat& endValue, float duration) {
  return MakeTransform(transform, static_cast<int>(TweenKind::LocalRotation), QuatToVec(endValue), duration);
}

Tween TweenManager::Scale(core::Transform& transform, const glm::vec3& endValue, float duration) {
  return MakeTransform(transform, static_cast<int>(TweenKind::Scale), glm::vec4(endValue, 0.f), duration);
}

Tween TweenManager::PunchScale(core::Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
  Tween t = MakeTransform(transform, static_cast<int>(TweenKind::PunchScale), glm::vec4(punch, 0.f), duration);
  TweenNode& n = core_->At(t.index_);
  // Replaces the default ease, as PunchCurve already shapes the motion and another ease would
  // distort the timing of its swings.
  n.ease = Ease::Linear;
  n.vibrato = vibrato;
  n.elasticity = std::clamp(elasticity, 0.f, 1.f);
  return t;
}

Tween TweenManager::Path(core::Transform& transform, std::vector<glm::vec3> waypoints, float duration) {
  Tween t = MakeTransform(transform, static_cast<int>(TweenKind::Path), glm::vec4(0.f), duration);
  // The present position is not among the waypoints: Startup puts it in front and samples the
  // curve only then, when the start is known.
  core_->At(t.index_).path = std::move(waypoints);
  return t;
}

Sequence TweenManager::CreateSequence(core::Object* target) {
  // Does not use Make: a sequence keeps the linear ease set by Create, and its length grows as
  // items are added.
  const uint32_t index = core_->Create(true, target, CurrentFrame());
  return Sequence(core_, index, core_->At(index).generation);
}

void TweenManager::KillTweensOf(const core::Object& target, bool complete) { core_->KillTarget(&target, complete); }

void TweenManager::KillTweensOf(const core::Transform& transform, bool complete) {
  // Transform tweens are registered under the game object, so this also kills the other tweens
  // that have it as target.
  core_->KillTarget(&transform.gameObject(), complete);
}

bool TweenManager::IsTweening(const core::Object& target) const { return core_->HasTweensOf(&target); }

// Goes by slot, not by order of creation; a sequence takes its children with it.
void TweenManager::KillAll(bool complete) { core_->KillAll(complete); }

}  // namespace platform::tween
