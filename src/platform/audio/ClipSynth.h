// Makes short mono clips from simple recipes, so the game has real sounds without asset
// files: a waveform (sine, square, triangle, saw or noise) with an exponential pitch sweep,
// a linear attack and release and an optional exponential decay. Clips can be joined one
// after another (melodies) or mixed (layers). The output is deterministic for a recipe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

struct ClipRecipe {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  Wave wave = Wave::Sine;
  float duration = 0.2f;         // s
  float startFrequency = 440.f;  // Hz; for noise, how often the value changes
  float endFrequency = 440.f;    // the pitch sweeps exponentially from start to end
  float attack = 0.005f;         // s of linear fade-in
  float release = 0.05f;         // s of linear fade-out at the end
  float decay = 0.f;             // exponential decay per second (0: a flat sustain)
  float volume = 0.8f;           // peak amplitude, 0..1
  uint32_t seed = 1;             // noise pattern
};

class ClipSynth {
 public:
  static constexpr int kDefaultFrequency = 22050;

  static std::shared_ptr<AudioClip> Make(std::string name, const ClipRecipe& recipe,
                                         int sampleRate = kDefaultFrequency);
  static std::shared_ptr<AudioClip> Silence(std::string name, float duration, int sampleRate = kDefaultFrequency);
  // Plays the parts one after another (mono parts of one sample rate; others are skipped).
  static std::shared_ptr<AudioClip> Sequence(std::string name, const std::vector<std::shared_ptr<AudioClip>>& parts);
  // Adds the parts together from their start, clipping the sum to the sample range.
  static std::shared_ptr<AudioClip> Mix(std::string name, const std::vector<std::shared_ptr<AudioClip>>& parts);
};

}  // namespace platform::audio
