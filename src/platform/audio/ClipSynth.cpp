/*
 * Computes samples one by one from a recipe and joins or adds finished clips. Make works in floats
 * and passes them to AudioClip for conversion, while Sequence and Mix work on the 16-bit data
 * directly. Both of those first pass their parts through Compatible, which also chooses the
 * result's sample rate.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace platform::audio {
namespace {

float Oscillator(ClipRecipe::Wave wave, float phase) {  // phase in [0, 1)
  switch (wave) {
    case ClipRecipe::Wave::Sine:
      return std::sin(2.f * std::numbers::pi_v<float> * phase);
    case ClipRecipe::Wave::Square:
      return phase < 0.5f ? 1.f : -1.f;
    // Rises from -1 at phase 0 to 1 at 0.5 and falls back: phase 0.25 gives 0, and so does 0.75.
    case ClipRecipe::Wave::Triangle:
      return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case ClipRecipe::Wave::Saw:
      return 2.f * phase - 1.f;
    case ClipRecipe::Wave::Noise:
      break;
  }
  return 0.f;
}

// Parts that can be combined: mono and of the first part's sample rate.
std::vector<const AudioClip*> Compatible(const std::vector<std::shared_ptr<AudioClip>>& parts, int& rate) {
  std::vector<const AudioClip*> out;
  rate = 0;
  for (auto& p : parts) {
    if (!p || p->channels() != 1) continue;
    // The first mono part sets the rate even when it holds no samples; null and stereo parts have
    // no say.
    if (rate == 0) rate = p->frequency();
    if (p->frequency() == rate) out.push_back(p.get());
  }
  // With no usable part the result is an empty clip, which still needs a valid rate.
  if (rate == 0) rate = ClipSynth::kDefaultFrequency;
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> ClipSynth::Make(std::string name, const ClipRecipe& r, int sampleRate) {
  sampleRate = std::max(sampleRate, 1);
  const int frames = std::max(0, static_cast<int>(std::lround(r.duration * sampleRate)));
  // Taken from the rounded frame count, so the sweep and the release fit the samples really made.
  const float duration = static_cast<float>(frames) / sampleRate;
  // At least 1 Hz keeps the ratio f1 / f0 below finite and positive.
  const float f0 = std::max(r.startFrequency, 1.f), f1 = std::max(r.endFrequency, 1.f);
  const float volume = std::clamp(r.volume, 0.f, 1.f);
  std::minstd_rand noise(r.seed ? r.seed : 1);
  std::uniform_real_distribution<float> unit(-1.f, 1.f);

  std::vector<float> out(frames);
  float phase = 0.f, held = unit(noise);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / sampleRate;
    const float sweep = duration > 0 ? t / duration : 0.f;
    // Equal times give equal pitch ratios: from 440 to 880 Hz, halfway is 440 * sqrt(2), about 622
    // Hz, not 660.
    const float frequency = f0 * std::pow(f1 / f0, sweep);
    const float value = r.wave == ClipRecipe::Wave::Noise ? held : Oscillator(r.wave, phase);
    // Accumulating the phase keeps the wave continuous while the pitch sweeps; noise holds
    // each random value for one period, so a lower "pitch" gives a deeper rumble.
    phase += frequency / sampleRate;
    const bool wrapped = phase >= 1.f;
    // A frequency above the sample rate can advance several periods in one step, so the whole part
    // is removed rather than just 1.
    if (wrapped) phase -= std::floor(phase);
    if (r.wave == ClipRecipe::Wave::Noise && (wrapped || frequency >= sampleRate)) held = unit(noise);

    float envelope = 1.f;
    if (r.attack > 0) envelope = std::min(envelope, t / r.attack);
    // Attack and release are combined by the smaller value, so when they overlap in a short clip
    // the peak stays below full volume.
    if (r.release > 0) envelope = std::min(envelope, (duration - t) / r.release);
    if (r.decay > 0) envelope *= std::exp(-r.decay * t);
    out[i] = value * volume * std::clamp(envelope, 0.f, 1.f);
  }
  return AudioClip::FromFloatSamples(std::move(name), out, 1, sampleRate);
}

std::shared_ptr<AudioClip> ClipSynth::Silence(std::string name, float duration, int sampleRate) {
  sampleRate = std::max(sampleRate, 1);
  const int frames = std::max(0, static_cast<int>(std::lround(duration * sampleRate)));
  return AudioClip::FromSamples(std::move(name), std::vector<int16_t>(frames, 0), 1, sampleRate);
}

std::shared_ptr<AudioClip> ClipSynth::Sequence(std::string name, const std::vector<std::shared_ptr<AudioClip>>& parts) {
  int rate;
  std::vector<int16_t> out;
  for (const AudioClip* p : Compatible(parts, rate)) out.insert(out.end(), p->data().begin(), p->data().end());
  return AudioClip::FromSamples(std::move(name), std::move(out), 1, rate);
}

std::shared_ptr<AudioClip> ClipSynth::Mix(std::string name, const std::vector<std::shared_ptr<AudioClip>>& parts) {
  int rate;
  const auto usable = Compatible(parts, rate);
  size_t frames = 0;
  for (const AudioClip* p : usable) frames = std::max(frames, p->data().size());
  // Sums are kept in 32 bits so that loud layers don't wrap: 30000 + 10000 stays 40000 here and is
  // clipped to 32767 below.
  std::vector<int32_t> sum(frames, 0);
  for (const AudioClip* p : usable)
    for (size_t i = 0; i < p->data().size(); ++i) sum[i] += p->data()[i];
  std::vector<int16_t> out(frames);
  for (size_t i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
  return AudioClip::FromSamples(std::move(name), std::move(out), 1, rate);
}

}  // namespace platform::audio
