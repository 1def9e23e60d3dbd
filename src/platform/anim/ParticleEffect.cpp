/*
 * Keeps a list of live particles and derives from it the array that readers see. LateUpdate hands
 * the frame time to Simulate, which ages and moves the existing particles, emits new ones for the
 * part of the cycle just covered, and ends by rewriting out. Play and Stop set flags and may reset
 * or clear state, but scheduled emission happens in Simulate. The emitting flag means the schedule
 * is running; playing also covers the time until the last particles have died.
 */
#include "platform/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform::anim {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265f;
}  // namespace

void ParticleEffect::Visit(content::FieldVisitor& v) {
  v.Field("playOnAwake", playOnAwake);
  v.Field("duration", duration);
  v.Field("looping", looping);
  v.Field("rateOverTime", rateOverTime);
  v.Field("bursts", bursts);
  v.Field("maxParticles", maxParticles);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startColorMin", startColorMin);
  v.Field("startColorMax", startColorMax);
  v.Field("sizeOverLifetime", sizeOverLifetime);
  v.Field("alphaOverLifetime", alphaOverLifetime);
  v.Field("gravity", gravity);
  v.Field("shape", shape);
  v.Field("radius", radius);
  v.Field("coneAngle", coneAngle);
  v.Field("simulationSpace", simulationSpace);
}

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleEffect::OnDisable() {
  // A hidden effect shows nothing; an enabled one starts afresh.
  Stop(false, StopBehavior::StopEmittingAndClear);
}

template <class Fn>
static void ForEachEffect(ParticleEffect& self, bool withChildren, bool includeInactive, Fn fn) {
  if (!withChildren) {
    fn(self);
    return;
  }
  for (auto* e : self.gameObject().GetComponentsInChildren<ParticleEffect>(includeInactive)) fn(*e);
}

void ParticleEffect::Play(bool withChildren) {
  // Inactive children are left out here, whereas Stop and Clear reach them too.
  ForEachEffect(*this, withChildren, false, [](ParticleEffect& e) {
    if (e.emitting) return;  // already running: carry on rather than restart the cycle
    e.playing = true;
    e.emitting = true;
    e.time_ = 0.f;
    e.rateCarry = 0.f;
  });
}

void ParticleEffect::Stop(bool withChildren, StopBehavior behavior) {
  ForEachEffect(*this, withChildren, true, [behavior](ParticleEffect& e) {
    e.emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) e.live_.clear();
    // After a plain Stop the living particles finish their lives, and playing stays true until
    // Simulate finds none left.
    e.playing = !e.live_.empty();
    if (e.live_.empty()) e.out.clear();
  });
}

void ParticleEffect::Clear(bool withChildren) {
  // Clearing does not halt the schedule: an effect that is still emitting fills up again from its
  // current cycle time.
  ForEachEffect(*this, withChildren, true, [](ParticleEffect& e) {
    e.live_.clear();
    e.out.clear();
    if (!e.emitting) e.playing = false;
  });
}

bool ParticleEffect::IsAlive(bool withChildren) const {
  if (!withChildren) return emitting || !live_.empty();
  for (auto* e : gameObject().GetComponentsInChildren<ParticleEffect>(false))
    if (e->emitting || !e->live_.empty()) return true;
  return false;
}

void ParticleEffect::Emit(int count) {
  // The cap is tested before each particle, so with 495 alive and a limit of 500 a count of 10
  // adds 5 and the rest are dropped.
  for (int i = 0; i < count && static_cast<int>(live_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleEffect::EmitOne() {
  core::Random& r = random();
  glm::vec3 pos(0.f), dir(0.f, 0.f, 1.f);
  if (shape == Shape::Sphere) {
    // A uniform direction (rejection sampling), then a uniform point inside the ball.
    glm::vec3 d;
    float len;
    // Points in the cube's corners are thrown away because they would favour the diagonals, and
    // points near the centre because the division by len needs a usable length.
    do {
      d = {r.Range(-1.f, 1.f), r.Range(-1.f, 1.f), r.Range(-1.f, 1.f)};
      len = glm::length(d);
    } while (len > 1.f || len < 1e-3f);
    dir = d / len;
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
    // 0.125 lands at half the radius, which encloses an eighth of the ball.
    pos = dir * (radius * std::cbrt(r.Value()));
  } else {
    const float theta = r.Range(0.f, 2.f * kPi);
    const float maxAngle = glm::radians(std::clamp(coneAngle, 0.f, 90.f));
    float angle;
    if (radius > 0.f) {
      // From a disc at the base; particles near the rim lean out the most.
      const float k = std::sqrt(r.Value());
      pos = glm::vec3(std::cos(theta), std::sin(theta), 0.f) * (radius * k);
      angle = maxAngle * k;
    } else {
      // Drawing the cosine evenly, not the angle, avoids crowding around the axis. With a 90
      // degree cone a draw of 0.5 gives acos(0.5), or 60 degrees.
      angle = std::acos(1.f - r.Value() * (1.f - std::cos(maxAngle)));
    }
    dir = {std::sin(angle) * std::cos(theta), std::sin(angle) * std::sin(theta), std::cos(angle)};
  }
  Live p;
  p.velocity = dir * r.Range(startSpeed.x, startSpeed.y);
  p.position = pos;
  // World particles are converted once at birth, so later movement of the object does not drag
  // them along; local ones are converted on each output instead.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(pos);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  p.age = 0.f;
  // The floor keeps age / lifetime finite in WriteOutput.
  p.lifetime = std::max(r.Range(startLifetime.x, startLifetime.y), 1e-3f);
  p.size = r.Range(startSize.x, startSize.y);
  p.color = glm::mix(startColorMin, startColorMax, r.Value());
  live_.push_back(p);
}

void ParticleEffect::EmitSpan(float from, float to) {
  // The range includes from but not to, so a burst on the border between two steps fires once, in
  // the later one.
  for (const auto& b : bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
  // The fraction is carried between steps so that low rates still emit: at 10 per second and 0.016
  // s steps, the seventh step reaches 1.12, emits one and keeps 0.12.
  rateCarry += std::max(rateOverTime, 0.f) * (to - from);
  const int n = static_cast<int>(rateCarry);
  rateCarry -= static_cast<float>(n);
  Emit(n);
}

void ParticleEffect::Simulate(float dt) {
  dt = std::max(dt, 0.f);
  glm::vec3 g(0.f, -kGravity * gravity, 0.f);
  // Local velocities need gravity in local axes, so that particles still fall towards world down
  // when the object is tilted.
  if (simulationSpace == SimulationSpace::Local) g = transform().InverseTransformDirection(g);
  for (size_t i = 0; i < live_.size();) {
    Live& p = live_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is also aged in this
      // pass. Removal is cheap but does not keep the order of live_.
      live_[i] = live_.back();
      live_.pop_back();
      continue;
    }
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    ++i;
  }

  // Emission follows the movement loop, so new particles are first shown at their birth position
  // with age 0.
  if (emitting) {
    const float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    // Split the step at cycle ends so that each cycle fires its bursts.
    while (remaining > 0.f && emitting) {
      // With duration 1, time_ 0.9 and dt 0.3, a looping effect emits for 0.9 to 1.0, wraps, then
      // emits for 0 to 0.2. A one-shot stops at 1.0 and ignores the rest.
      const float step = std::min(remaining, cycle - time_);
      EmitSpan(time_, time_ + step);
      time_ += step;
      remaining -= step;
      if (time_ >= cycle) {
        if (looping)
          time_ = 0.f;
        else
          emitting = false;
      }
    }
  }
  // This can end playing but not start it on an idle effect, so particles from a direct Emit call
  // leave it false.
  playing = emitting || (playing && !live_.empty());
  WriteOutput();
}

void ParticleEffect::WriteOutput() {
  out.resize(live_.size());
  const bool local = simulationSpace == SimulationSpace::Local;
  const glm::mat4& m = transform().localToWorldMatrix();
  for (size_t i = 0; i < live_.size(); ++i) {
    const Live& p = live_[i];
    // Expired particles were removed earlier in Simulate, so k stays below 1.
    const float k = p.age / p.lifetime;
    Particle& o = out[i];
    o.position = local ? glm::vec3(m * glm::vec4(p.position, 1.f)) : p.position;
    o.size = p.size * glm::mix(sizeOverLifetime.x, sizeOverLifetime.y, k);
    o.color = p.color;
    o.color.a *= glm::mix(alphaOverLifetime.x, alphaOverLifetime.y, k);
  }
}

void ParticleEffect::LateUpdate() {
  // The live_ test keeps particles moving that were emitted by hand without Play.
  if (!playing && live_.empty()) return;
  Simulate(time().deltaTime);
}

}  // namespace platform::anim
