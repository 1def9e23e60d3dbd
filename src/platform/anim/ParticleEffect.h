// A particle effect: emits particles at a rate and in bursts over its duration (once or
// looping) from a sphere or a cone, and moves them under gravity until their lifetime ends.
// Each frame it writes its live particles (world position, size, colour) into a plain array
// that the renderer reads; nothing is drawn here. Play, Stop and Clear reach child effects too.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/content/FieldVisitor.h"
#include "platform/core/Component.h"

namespace platform::anim {

class ParticleEffect : public core::Component {
 public:
  enum class Shape { Sphere = 0, Cone = 1 };            // a cone opens along local +Z
  enum class SimulationSpace { Local = 0, World = 1 };  // Local: particles move with the object
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  struct Burst {
    float time = 0.f;  // seconds into each cycle
    int count = 10;
    void Visit(content::FieldVisitor& v) {
      v.Field("time", time);
      v.Field("count", count);
    }
  };
  // What the renderer reads.
  struct Particle {
    glm::vec3 position;  // world
    float size;
    glm::vec4 color;
  };

  bool playOnAwake = true;  // starts whenever the object is enabled
  float duration = 1.f;     // seconds of one emission cycle
  bool looping = false;
  float rateOverTime = 10.f;  // particles per second
  std::vector<Burst> bursts;
  int maxParticles = 500;
  glm::vec2 startLifetime{1.f, 1.f};  // min, max seconds
  glm::vec2 startSpeed{1.f, 1.f};
  glm::vec2 startSize{0.2f, 0.2f};
  glm::vec4 startColorMin{1.f};  // each particle takes a colour between the two
  glm::vec4 startColorMax{1.f};
  glm::vec2 sizeOverLifetime{1.f, 1.f};   // size factor at birth and at death
  glm::vec2 alphaOverLifetime{1.f, 1.f};  // alpha factor at birth and at death
  float gravity = 0.f;                    // multiples of 9.81 downwards
  Shape shape = Shape::Sphere;
  float radius = 0.5f;
  float coneAngle = 25.f;  // degrees from the axis
  SimulationSpace simulationSpace = SimulationSpace::World;

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Starts a new cycle; an effect that is still emitting carries on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits particles now, outside the schedule.
  void Emit(int count);
  // Advances the effect (LateUpdate does this with the frame's game time).
  void Simulate(float dt);

  // From Play until stopped (or a one-shot's cycle ended) and its last particle died.
  bool IsPlaying() const { return playing; }
  bool IsEmitting() const { return emitting; }
  // Emitting or still showing particles, here or (withChildren) in a child effect.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(live_.size()); }
  float cycleTime() const { return time_; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return out; }

 private:
  struct Live {
    glm::vec3 position;  // in the simulation space
    glm::vec3 velocity;
    float age, lifetime, size;
    glm::vec4 color;
  };
  void EmitOne();
  void EmitSpan(float from, float to);
  void WriteOutput();

  std::vector<Live> live_;
  std::vector<Particle> out;
  float time_ = 0.f;
  float rateCarry = 0.f;
  bool playing = false;
  bool emitting = false;
};

}  // namespace platform::anim
