// A procedural clip: a few tracks, each moving one child of the animated object (by name or
// path, empty for the object itself) by a small function of time on top of its rest pose.
// Bob, sway, walk cycles, spins, pulses, scale-in "appear", fold, salute, aim and recoil are all
// a wave times a value: Position adds value * w, Rotation turns by Euler degrees value * w,
// Scale multiplies by (1 + value * w).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/content/FieldVisitor.h"

namespace platform::anim {

struct MotionClip {
  enum class Property { Position = 0, Rotation = 1, Scale = 2 };
  // Shapes of w over the track's time t (seconds after its delay; w = 0 before it, except RampOut = 1):
  //   Sine      sin(2 pi (frequency t + phase)), in [-1, 1]: bob, sway, walk, dance
  //   Ramp      0 -> 1 eased over duration, then held: fold, salute, aim
  //   RampOut   1 -> 0 eased over duration: appear (Scale value -1: grows from nothing)
  //   Pulse     one bump 0 -> 1 -> 0 over duration, repeated every 1/frequency s when frequency > 0: recoil
  //   Linear    frequency * t, unbounded: spin (Rotation value 360 on an axis = turns per second)
  //   Constant  1: a held pose
  enum class Wave { Sine = 0, Ramp = 1, RampOut = 2, Pulse = 3, Linear = 4, Constant = 5 };

  struct Track {
    std::string target;  // child name or path "a/b"; empty: the animated object itself
    Property property = Property::Position;
    Wave wave = Wave::Sine;
    glm::vec3 value{0.f};
    float frequency = 1.f;
    float phase = 0.f;  // fraction of a cycle (0.5 puts the other leg in step)
    float delay = 0.f;
    float duration = 1.f;

    void Visit(content::FieldVisitor& v) {
      v.Field("target", target);
      v.Field("property", property);
      v.Field("wave", wave);
      v.Field("value", value);
      v.Field("frequency", frequency);
      v.Field("phase", phase);
      v.Field("delay", delay);
      v.Field("duration", duration);
    }
    // The wave's value at clip time t.
    float Weight(float t) const;
  };

  float length = 1.f;  // seconds of one cycle; normalized time counts these
  bool loop = true;    // a clip that does not loop holds its last pose
  std::vector<Track> tracks;

  void Visit(content::FieldVisitor& v) {
    v.Field("length", length);
    v.Field("loop", loop);
    v.Field("tracks", tracks);
  }
};

}  // namespace platform::anim
