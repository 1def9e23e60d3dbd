/*
 * Builds clips from raw samples and reads single values back. Float input is converted to 16 bits
 * and then takes the same path as integer input, where the format is made valid.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

AudioClip::AudioClip(std::string name, std::vector<int16_t> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int frequency) {
  channels = std::clamp(channels, 1, 2);
  frequency = std::max(frequency, 1);
  // Drops an incomplete last frame: 7 stereo samples become 6. Clamping channels first keeps the
  // modulo from dividing by zero.
  samples.resize(samples.size() - samples.size() % channels);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromFloatSamples(std::string name, const std::vector<float>& samples,
                                                       int channels, int frequency) {
  std::vector<int16_t> data(samples.size());
  // Clamping before scaling keeps the result within 16 bits; 0.5 becomes 16384 after rounding.
  for (size_t i = 0; i < samples.size(); ++i)
    data[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
  return FromSamples(std::move(name), std::move(data), channels, frequency);
}

float AudioClip::GetSample(int frame, int channel) const {
  if (frame < 0 || frame >= samples() || channel < 0 || channel >= channels_) return 0.f;
  // Dividing by 32768 maps the lowest sample to exactly -1, so the highest reads slightly below 1.
  return data_[static_cast<size_t>(frame) * channels_ + channel] / 32768.f;
}

}  // namespace platform::audio
