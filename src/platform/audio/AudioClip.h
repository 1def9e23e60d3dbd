// A sound in memory: interleaved 16-bit samples, one or two channels, at a sample rate.
// Clips are shared (std::shared_ptr) between the cache, sources and the sound output; they
// come from WAV files (WavReader), from the synthesiser (ClipSynth) or from raw samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

class AudioClip {
 public:
  // Interleaved samples; the sample count must be a multiple of channels (extra samples are dropped).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                int frequency);
  // Float samples in -1..1 (values outside are clipped).
  static std::shared_ptr<AudioClip> FromFloatSamples(std::string name, const std::vector<float>& samples, int channels,
                                                     int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one value per channel each).
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
  float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.f; }
  const std::vector<int16_t>& data() const { return data_; }
  // One value in -1..1.
  float GetSample(int frame, int channel = 0) const;

 private:
  AudioClip(std::string name, std::vector<int16_t> data, int channels, int frequency);

  std::string name_;
  std::vector<int16_t> data_;
  int channels_ = 1;
  int frequency_ = 0;
};

}  // namespace platform::audio
