/*
 * Keeps the nodes of tweens and sequences and moves each along its own timeline. Update adds the
 * frame's time to the standalone nodes and passes the total to GoTo, which takes off the delay,
 * clamps to the length, starts the node on its first step and then either writes a value or moves
 * a sequence's children, which come back through GoTo. A kill only marks a node dead and queues
 * its slot; slots are recycled when the outermost Busy guard ends, so references stay usable while
 * callbacks run.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform::tween {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kPi = 3.14159265358979f;

// The offset of a punch at progress t: a shake that dies out, its backswing scaled.
float PunchCurve(float t, int vibrato, float elasticity) {
  // Both ends give exactly zero, so the value finishes where it began. In between, vibrato counts
  // the half swings: with 10 and an elasticity of 0.5, t = 0.05 gives sin(pi/2) * 0.95 = 0.95, and
  // t = 0.15 gives -1 * 0.5 * 0.85 = -0.425.
  if (t <= 0 || t >= 1) return 0;
  float s = std::sin(t * static_cast<float>(std::max(vibrato, 1)) * kPi);
  if (s < 0) s *= elasticity;
  return s * (1 - t);
}

// The rotation delta applied count times (for Incremental loops of a rotation).
glm::quat Repeat(const glm::quat& delta, long long count) {
  if (count == 0) return glm::quat(1.f, 0.f, 0.f, 0.f);
  // Scales the angle instead of multiplying count times: 90 degrees applied 3 times is one turn of
  // 270 about the same axis. An angle near zero has no well-defined axis, so it counts as no
  // rotation.
  const float angle = glm::angle(delta);
  if (angle < 1e-6f) return glm::quat(1.f, 0.f, 0.f, 0.f);
  return glm::angleAxis(angle * static_cast<float>(count), glm::axis(delta));
}

glm::vec4 FromVec3(const glm::vec3& v) { return {v.x, v.y, v.z, 0.f}; }

constexpr int kPathResolution = 10;  // samples per stretch between two waypoints

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

// Replaces the waypoints (start first) by the sampled curve through them.
void SamplePath(std::vector<glm::vec3>& points, std::vector<float>& lengths) {
  std::vector<glm::vec3> samples;
  const size_t n = points.size();
  samples.push_back(points[0]);
  for (size_t i = 0; i + 1 < n; ++i) {
    // The ends are mirrored so that the curve leaves the first point and reaches the last.
    const glm::vec3& p1 = points[i];
    const glm::vec3& p2 = points[i + 1];
    const glm::vec3 p0 = i > 0 ? points[i - 1] : p1 + (p1 - p2);
    const glm::vec3 p3 = i + 2 < n ? points[i + 2] : p2 + (p2 - p1);
    for (int s = 1; s <= kPathResolution; ++s)
      samples.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kPathResolution));
  }
  lengths.assign(1, 0.f);
  for (size_t i = 1; i < samples.size(); ++i)
    lengths.push_back(lengths.back() + glm::length(samples[i] - samples[i - 1]));
  points = std::move(samples);
}

glm::vec3 PointAlong(const std::vector<glm::vec3>& samples, const std::vector<float>& lengths, float fraction) {
  if (samples.size() < 2 || lengths.back() <= 0) return samples.empty() ? glm::vec3(0.f) : samples.back();
  const float distance = std::clamp(fraction, 0.f, 1.f) * lengths.back();
  const size_t upper =
      static_cast<size_t>(std::lower_bound(lengths.begin(), lengths.end(), distance) - lengths.begin());
  if (upper == 0) return samples.front();
  if (upper >= samples.size()) return samples.back();
  const float span = lengths[upper] - lengths[upper - 1];
  const float k = span > 0 ? (distance - lengths[upper - 1]) / span : 1.f;
  return glm::mix(samples[upper - 1], samples[upper], k);
}
glm::quat QuatOf(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

}  // namespace

TweenCore::Busy::~Busy() {
  if (--core.busy_ == 0) core.Flush();
}

int TweenCore::Loops(const TweenNode& n) {
  // A loop of no length cannot be repeated (nor repeated for ever).
  if (n.duration <= 0 || n.loops == 0) return 1;
  return n.loops;
}

// The length of all loops without the delay: 3 loops of 2 seconds end at 6. Infinity for endless
// loops lets the clamp and the completion test in GoTo work without a special case.
double TweenCore::End(const TweenNode& n) {
  const int loops = Loops(n);
  return loops < 0 ? kInfinity : n.duration * loops;
}

uint32_t TweenCore::Create(bool isSequence, core::Object* target, long frame) {
  CheckCapacity(isSequence);
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(nodes_.size());
    nodes_.emplace_back();
  }
  TweenNode& n = nodes_[index];
  n.alive = true;
  n.isSequence = isSequence;
  n.createdFrame = frame;
  if (target) {
    n.target = target;
    n.targetIdentity = target;
    n.hasTarget = true;
  }
  if (isSequence) {
    n.ease = Ease::Linear;
    ++sequenceCount;
  } else {
    ++tweenCount;
  }
  roots_.emplace_back(index, n.generation);
  return index;
}

// The capacity is a soft limit: no node is refused, it only grows and warns, once until
// SetCapacity is called again. With 200, the 201st tween raises it to max(400, 201) = 400.
void TweenCore::CheckCapacity(bool isSequence) {
  int& capacity = isSequence ? sequenceCapacity : tweenCapacity;
  const int count = (isSequence ? sequenceCount : tweenCount) + 1;
  if (count <= capacity) return;
  const int grown = std::max(capacity * 2, count);
  if (!warned) {
    warned = true;
    core::Log::Warning("TweenManager -> " + std::to_string(count) + (isSequence ? " sequences" : " tweens") +
                       " alive, more than the capacity of " + std::to_string(capacity) + "; growing to " +
                       std::to_string(grown) + " (raise it with SetCapacity)");
  }
  capacity = grown;
}

void TweenCore::SetCapacity(int tweens, int sequences) {
  tweenCapacity = std::max(tweens, 1);
  sequenceCapacity = std::max(sequences, 1);
  warned = false;
  // Make the slots now, so that a busy scene does not allocate them one by one.
  const size_t wanted = static_cast<size_t>(tweenCapacity + sequenceCapacity);
  while (nodes_.size() < wanted) {
    free.push_back(static_cast<uint32_t>(nodes_.size()));
    nodes_.emplace_back();
  }
  // Lowest slots first, so that nodes made together sit together.
  std::sort(free.begin(), free.end(), std::greater<uint32_t>());
}

TweenNode* TweenCore::Find(uint32_t index, uint32_t generation) {
  if (index >= nodes_.size()) return nullptr;
  TweenNode& n = nodes_[index];
  return (n.alive && n.generation == generation) ? &n : nullptr;
}

const TweenNode* TweenCore::Find(uint32_t index, uint32_t generation) const {
  return const_cast<TweenCore*>(this)->Find(index, generation);
}

// A child plays only while every sequence above it plays too. A finished child stays alive until
// its sequence is killed, hence the separate test of complete.
bool TweenCore::IsPlaying(uint32_t index) const {
  const TweenNode& n = nodes_[index];
  if (!n.alive || n.complete || !n.playing) return false;
  return n.parent == kNoParent || IsPlaying(n.parent);
}

void TweenCore::Update(float deltaTime, float unscaledDeltaTime, long frame) {
  Busy busy(*this);
  // Nodes made during this update (by callbacks) start with the next one.
  const size_t count = roots_.size();
  for (size_t r = 0; r < count; ++r) {
    // Copied, because a callback that makes a tween appends to roots_ and may reallocate it.
    const auto [index, generation] = roots_[r];
    TweenNode& n = nodes_[index];
    if (!n.alive || n.generation != generation || n.parent != kNoParent) continue;
    // A node made during a frame does not see the time of that frame.
    if (n.createdFrame >= frame) continue;
    if (TargetGone(n)) {
      KillNode(index, false, true);
      continue;
    }
    if (!n.playing) continue;
    const double step = n.unscaled ? unscaledDeltaTime : deltaTime;
    if (step <= 0) continue;
    n.elapsed += step;
    GoTo(index, n.elapsed);
    // OnComplete has already run inside GoTo, so this kill asks for no completion and only OnKill
    // remains.
    if (n.alive && n.complete) KillNode(index, false, false);
  }
  // Entries of dead, recycled or adopted nodes are dropped after the loop, since erasing earlier
  // would shift the indices it walks by.
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                              [this](const std::pair<uint32_t, uint32_t>& r) {
                                const TweenNode& n = nodes_[r.first];
                                return !n.alive || n.generation != r.second || n.parent != kNoParent;
                              }),
               roots_.end());
}

// Moves a node to an absolute time that includes its delay, forwards or backwards: with a delay of
// 1 and loops of 3 seconds, total 5 is t = 4, one second into the second loop. It must run under a
// Busy guard, as Update and KillNode provide, so that n outlasts a callback that kills it.
void TweenCore::GoTo(uint32_t index, double total) {
  TweenNode& n = nodes_[index];
  if (!n.alive) return;
  double t = total - n.delay;
  if (t < 0) {
    // Still in the delay: the target is left alone and no start value is read. A node that has
    // already started goes back to its start, which is how Rewind resets children.
    if (!n.startedUp) return;
    t = 0;
  }
  const double end = End(n);
  if (t > end) t = end;
  // A finished child gets the same clamped time at each later step; leaving here keeps it from
  // overwriting a later child that moves the same property.
  if (n.startedUp && t == n.time) return;
  // A target destroyed since the last step: stop without a callback, which might touch it.
  if (TargetGone(n)) {
    KillNode(index, false, true);
    return;
  }
  if (!n.startedUp && !Startup(index)) return;
  n.time = t;
  if (n.isSequence)
    MoveSequence(index, t);
  else
    Apply(n, t);
  if (!n.alive) return;
  if (n.onUpdate && suppressCallbacks == 0) n.onUpdate();
  if (!n.alive) return;
  if (t >= end) {
    if (!n.complete) {
      n.complete = true;
      Fire(n.onComplete);
    }
  } else {
    n.complete = false;
  }
}

glm::vec4 TweenCore::ReadCurrent(const TweenNode& n) const {
  const core::Transform* tr = n.transform;
  switch (n.kind) {
    case TweenKind::Custom:
      return n.getter ? n.getter() : glm::vec4(0.f);
    case TweenKind::Position:
    case TweenKind::Path:
      return FromVec3(tr->position());
    case TweenKind::LocalPosition:
      return FromVec3(tr->localPosition());
    case TweenKind::Scale:
    case TweenKind::PunchScale:
      return FromVec3(tr->localScale());
    case TweenKind::EulerRotation:
      return FromVec3(tr->eulerAngles());
    case TweenKind::LocalEulerRotation:
      return FromVec3(tr->localEulerAngles());
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
      break;
  }
  return glm::vec4(0.f);
}

// Runs on the first step after the delay. A rewind does not reset startedUp, so later loops reuse
// the start values found here; a second run would also put the origin into the path twice.
bool TweenCore::Startup(uint32_t index) {
  TweenNode& n = nodes_[index];
  n.startedUp = true;
  n.time = 0;
  if (n.isSequence) {
    n.loopIndex = 0;
    // Lies before time 0, so that a callback placed at 0 passes the from < at test in MoveInner.
    n.inner = -1;
    return true;
  }
  if (n.kind == TweenKind::Rotation || n.kind == TweenKind::LocalRotation) {
    n.qStart = n.kind == TweenKind::Rotation ? n.transform->rotation() : n.transform->localRotation();
    if (n.eulerInput) {
      const glm::vec3 euler(n.endValue);
      // A relative Euler end is added angle by angle; a relative quaternion is multiplied on the
      // right, so it turns about the object's own axes at the start.
      const glm::vec3 base = n.relative ? core::QuatToEuler(n.qStart) : glm::vec3(0.f);
      n.qEnd = core::EulerToQuat(base + euler);
    } else {
      n.qEnd = n.relative ? n.qStart * QuatOf(n.endValue) : QuatOf(n.endValue);
    }
    return true;
  }
  n.start = ReadCurrent(n);
  if (n.kind == TweenKind::PunchScale) return true;  // endValue is the punch itself
  if (n.kind == TweenKind::Path) {
    const glm::vec3 origin(n.start);
    for (auto& p : n.path)
      if (n.relative) p += origin;
    n.path.insert(n.path.begin(), origin);
    SamplePath(n.path, n.pathLengths);
    n.change = FromVec3(n.path.back() - origin);  // what one Incremental loop adds
    return true;
  }
  glm::vec4 end = n.endValue;
  if (n.axis >= 0) {
    // The end number is in endValue.x whatever the axis; the other components equal the start, so
    // their change is zero.
    end = n.start;
    end[n.axis] = n.relative ? n.start[n.axis] + n.endValue.x : n.endValue.x;
  } else if (n.relative) {
    end = n.start + n.endValue;
  }
  n.change = end - n.start;
  return true;
}

void TweenCore::Apply(TweenNode& n, double t) {
  long long loop = 0;
  float progress = 1;
  if (n.duration > 0) {
    loop = static_cast<long long>(std::floor(t / n.duration));
    const int loops = Loops(n);
    // At the very end floor gives one loop too many: 3 loops of 2 seconds at t = 6 give loop 3.
    // Going back to loop 2 makes the progress (6 - 4) / 2 = 1 instead of 0.
    if (loops > 0 && loop >= loops) loop = loops - 1;
    progress = static_cast<float>(std::clamp((t - static_cast<double>(loop) * n.duration) / n.duration, 0.0, 1.0));
  }
  const bool backwards = n.loopType == LoopType::Yoyo && (loop % 2) == 1;
  const float eased = Evaluate(n.ease, backwards ? 1 - progress : progress);
  SetValue(n, eased, n.loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::SetValue(TweenNode& n, float eased, long long increments) {
  core::Transform* tr = n.transform;
  // Each finished Incremental loop adds one whole change: start 1, change 2, loop 1 and eased 0.5
  // give 1 + 2 * 1.5 = 4.
  const float k = eased + static_cast<float>(increments);
  switch (n.kind) {
    case TweenKind::Custom:
      if (n.setter) n.setter(n.start + n.change * k);
      return;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      glm::quat q = glm::slerp(n.qStart, n.qEnd, eased);
      // Multiplied on the left, one delta turns qStart into qEnd, so each loop begins where the
      // last one ended.
      if (increments) q = Repeat(n.qEnd * glm::inverse(n.qStart), increments) * q;
      if (n.kind == TweenKind::Rotation)
        tr->SetRotation(q);
      else
        tr->SetLocalRotation(q);
      return;
    }
    case TweenKind::PunchScale:
      tr->SetLocalScale(glm::vec3(n.start) + glm::vec3(n.endValue) * PunchCurve(eased, n.vibrato, n.elasticity));
      return;
    case TweenKind::Path:
      tr->SetPosition(PointAlong(n.path, n.pathLengths, eased) + glm::vec3(n.change) * static_cast<float>(increments));
      return;
    default:
      break;
  }
  glm::vec3 v;
  if (n.axis >= 0) {
    // Only this axis: another tween may be moving the others at the same time.
    v = glm::vec3(ReadCurrent(n));
    v[n.axis] = n.start[n.axis] + n.change[n.axis] * k;
  } else {
    v = glm::vec3(n.start + n.change * k);
  }
  switch (n.kind) {
    case TweenKind::Position:
      tr->SetPosition(v);
      break;
    case TweenKind::LocalPosition:
      tr->SetLocalPosition(v);
      break;
    case TweenKind::Scale:
      tr->SetLocalScale(v);
      break;
    case TweenKind::EulerRotation:
      tr->SetRotation(core::EulerToQuat(v));
      break;
    case TweenKind::LocalEulerRotation:
      tr->SetLocalRotation(core::EulerToQuat(v));
      break;
    default:
      break;
  }
}

void TweenCore::MoveSequence(uint32_t index, double t) {
  TweenNode& n = nodes_[index];
  const double d = n.duration;
  if (d <= 0) {
    MoveInner(index, 0);
    return;
  }
  const int loops = Loops(n);
  long long loop = static_cast<long long>(std::floor(t / d));
  if (loops > 0 && loop >= loops) loop = loops - 1;
  const double local = t - static_cast<double>(loop) * d;
  const bool yoyo = n.loopType == LoopType::Yoyo;
  auto legPosition = [&](long long leg, double at) { return (yoyo && leg % 2 == 1) ? d - at : at; };
  if (loop < n.loopIndex) {
    // Only a parent rewinding us goes back across loops: start over from the top.
    Rewind(index);
    n.loopIndex = 0;
    n.inner = -1;
  }
  // From loop 0 to loop 101 the jump is 99 & ~1 = 98, which leaves loops 98 to 100 to be played
  // below. Callbacks of the skipped loops do not run.
  if (loop - n.loopIndex > 64) {
    // A huge step over tiny loops: skip whole loops (keeping the yoyo's direction).
    n.loopIndex += (loop - n.loopIndex - 2) & ~1LL;
  }
  while (n.loopIndex < loop) {
    MoveInner(index, legPosition(n.loopIndex, d));
    if (!n.alive) return;
    ++n.loopIndex;
    if (!yoyo) {
      Rewind(index);
      n.inner = -1;
    }
  }
  MoveInner(index, legPosition(loop, local));
}

// Children are moved even outside their own span, as GoTo ignores times before an unstarted
// child's start and clamps those past its end. A callback runs when the step crosses it; the
// interval is open at from and closed at to, so one at a yoyo's turning point runs once, not on
// both legs.
void TweenCore::MoveInner(uint32_t index, double to) {
  TweenNode& n = nodes_[index];
  const double from = n.inner;
  n.inner = to;
  // Items are read by index, and copied before use: a callback may add items or kill us.
  if (to >= from) {
    for (size_t i = 0; i < n.items.size() && n.alive; ++i) {
      if (n.items[i].isCallback) {
        if (from < n.items[i].at && n.items[i].at <= to) {
          auto callback = n.items[i].callback;
          Fire(callback);
        }
      } else {
        const SequenceItem item = n.items[i];
        GoToChild(item, to - item.at);
      }
    }
  } else {
    // Last first, so that of two children moving the same property the earlier one has the last
    // word.
    for (size_t i = n.items.size(); i-- > 0 && n.alive;) {
      if (i >= n.items.size()) continue;
      if (n.items[i].isCallback) {
        if (to <= n.items[i].at && n.items[i].at < from) {
          auto callback = n.items[i].callback;
          Fire(callback);
        }
      } else {
        const SequenceItem item = n.items[i];
        GoToChild(item, to - item.at);
      }
    }
  }
}

void TweenCore::Rewind(uint32_t index) {
  // Children back to their start values, last first, without any callback.
  ++suppressCallbacks;
  TweenNode& n = nodes_[index];
  for (size_t i = n.items.size(); i-- > 0;) {
    if (n.items[i].isCallback) continue;
    const SequenceItem item = n.items[i];
    GoToChild(item, -1);
  }
  n.inner = -1;
  --suppressCallbacks;
}

void TweenCore::GoToChild(const SequenceItem& item, double total) {
  if (!Find(item.index, item.generation)) return;  // killed on its own: the sequence goes on without it
  GoTo(item.index, total);
}

void TweenCore::CompleteNode(uint32_t index) {
  TweenNode& n = nodes_[index];
  // Loops is negative only for a duration above zero, so the division below cannot be by zero.
  if (Loops(n) >= 0) {
    GoTo(index, n.delay + End(n));
    return;
  }
  // Endless loops complete at the end of the loop they are in.
  const double loopEnd = (std::floor((n.startedUp ? n.time : 0) / n.duration) + 1) * n.duration;
  GoTo(index, n.delay + loopEnd);
  // The end of endless loops is infinite, so GoTo does not mark them complete; it is done here.
  if (n.alive && !n.complete) {
    n.complete = true;
    Fire(n.onComplete);
  }
}

void TweenCore::Kill(uint32_t index, bool complete) {
  Busy busy(*this);
  KillNode(index, complete, false);
}

// silent is for a target that is gone: the node is not completed and OnKill does not run, nor does
// it for the children.
void TweenCore::KillNode(uint32_t index, bool complete, bool silent) {
  TweenNode& n = nodes_[index];
  if (!n.alive) return;
  Busy busy(*this);
  if (complete && !silent && !TargetGone(n)) {
    CompleteNode(index);
    if (!n.alive) return;
  }
  // Cleared before OnKill runs, so that killing the same node from inside it does nothing.
  n.alive = false;
  (n.isSequence ? sequenceCount : tweenCount)--;
  if (n.isSequence)
    for (size_t i = 0; i < n.items.size(); ++i)
      if (!n.items[i].isCallback && Find(n.items[i].index, n.items[i].generation))
        KillNode(n.items[i].index, false, silent);
  if (!silent && n.onKill) {
    auto onKill = n.onKill;
    Fire(onKill);
  }
  pendingFree.push_back(index);
}

void TweenCore::KillTarget(const core::Object* target, bool complete) {
  Busy busy(*this);
  // Looks at all slots, not just the roots, so children are found too; their sequence goes on
  // without them.
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].alive && nodes_[i].hasTarget && nodes_[i].targetIdentity == target)
      KillNode(static_cast<uint32_t>(i), complete, false);
}

void TweenCore::KillAll(bool complete) {
  Busy busy(*this);
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].alive && nodes_[i].parent == kNoParent) KillNode(static_cast<uint32_t>(i), complete, false);
}

bool TweenCore::HasTweensOf(const core::Object* target) const {
  for (const TweenNode& n : nodes_)
    if (n.alive && n.hasTarget && n.targetIdentity == target) return true;
  return false;
}

void TweenCore::Fire(const std::function<void()>& callback) {
  if (!callback || suppressCallbacks > 0) return;
  Busy busy(*this);
  callback();
}

void TweenCore::Flush() {
  ++busy_;  // a released callback's captures may kill more while being destroyed
  // The size is read anew each time, so nodes killed by those destructors are recycled in this
  // same pass.
  for (size_t i = 0; i < pendingFree.size(); ++i) {
    TweenNode& n = nodes_[pendingFree[i]];
    const uint32_t generation = n.generation + 1;
    TweenNode fresh;
    fresh.generation = generation;
    std::swap(n, fresh);  // the old callbacks die with `fresh`, after the slot is clean
    free.push_back(pendingFree[i]);
  }
  pendingFree.clear();
  --busy_;
}

void TweenCore::AddChild(uint32_t sequence, uint32_t childIndex, uint32_t childGeneration, double at) {
  TweenNode* child = Find(childIndex, childGeneration);
  TweenNode& seq = nodes_[sequence];
  if (!child) {
    core::Log::Error("Sequence -> the tween to add is no longer active");
    return;
  }
  if (child->parent != kNoParent) {
    core::Log::Error("Sequence -> the tween to add is already in a sequence");
    return;
  }
  // Walks up to the root; meeting the child on the way would close a cycle, on which IsPlaying
  // would never end.
  for (uint32_t p = sequence;; p = nodes_[p].parent) {
    if (p == childIndex) {
      core::Log::Error("Sequence -> a sequence cannot contain itself");
      return;
    }
    if (nodes_[p].parent == kNoParent) break;
  }
  if (child->loops < 0) {
    core::Log::Warning("Sequence -> an endless tween inside a sequence plays once");
    child->loops = 1;
  }
  child->parent = sequence;
  seq.items.push_back(SequenceItem{at, childIndex, childGeneration, false, {}});
  seq.lastStart = at;
  // The end includes the child's delay and loops as they are now: placed at 1, with a delay of 0.5
  // and 3 loops of 2, it ends at 7.5.
  seq.duration = std::max(seq.duration, at + child->delay + End(*child));
}

void TweenCore::AddCallback(uint32_t sequence, std::function<void()> callback, double at) {
  TweenNode& seq = nodes_[sequence];
  seq.items.push_back(SequenceItem{at, 0, 0, true, std::move(callback)});
  seq.lastStart = at;
  seq.duration = std::max(seq.duration, at);
}

void TweenCore::AddInterval(uint32_t sequence, double seconds) {
  TweenNode& seq = nodes_[sequence];
  seq.lastStart = seq.duration;
  seq.duration += std::max(seconds, 0.0);
}

void TweenCore::Shutdown() {
  ++busy_;
  for (auto& n : nodes_) n.alive = false;
  // Dropping the callbacks breaks cycles of handles captured in them.
  std::deque<TweenNode> doomed;
  // Handles captured in the callbacks may be used while these are destroyed; with nodes_ already
  // empty, Find gives them null.
  doomed.swap(nodes_);
  doomed.clear();
  free.clear();
  pendingFree.clear();
  roots_.clear();
  tweenCount = sequenceCount = 0;
  --busy_;
}

}  // namespace platform::tween
