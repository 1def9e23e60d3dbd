// The audible side of the AudioDevice: a fixed set of OpenAL voices (sources) on the default
// output device, and one OpenAL buffer per clip in use. It only mirrors what the device
// decides (which voice plays what, gain, pitch, position); all timing and bookkeeping stay
// in the device, so a run without sound behaves exactly like one with it.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class OpenAlOutput {
 public:
  // Null when there is no usable output device.
  static std::unique_ptr<OpenAlOutput> Open(int wantedVoices);
  // A device that plays to no speaker: Render mixes the next frames into memory (16-bit
  // stereo at `frequency`), exactly as a speaker would get them. Null when OpenAL lacks it.
  static std::unique_ptr<OpenAlOutput> OpenLoopback(int wantedVoices, int frequency);
  ~OpenAlOutput();
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  int voiceCount() const { return static_cast<int>(voices_.size()); }

  // Binds the clip at the offset; with start false it waits for Resume.
  void Play(int voice, const std::shared_ptr<AudioClip>& clip, float offset, bool start);
  void Pause(int voice);
  void Resume(int voice);
  // Stops and detaches the clip, so its buffer can be freed.
  void Stop(int voice);
  void SetOffset(int voice, float offset);
  // The position is relative to the listener, in OpenAL's axes (right-handed, -Z ahead).
  void SetParams(int voice, float gain, float pitch, const glm::vec3& position, bool loop);
  void SetListenerGain(float gain);
  // Frees buffers whose clips are gone.
  void CollectBuffers();

  bool isLoopback() const { return loopback_; }
  int frequency() const { return frequency_; }
  // Loopback only: mixes `frames` stereo frames into the buffer (2 values each).
  void Render(int16_t* stereoFrames, int frames);

 private:
  OpenAlOutput() = default;
  static std::unique_ptr<OpenAlOutput> Setup(void* alcDevice, const int* attributes, int wantedVoices, bool loopback);
  unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);

  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned id = 0;
  };
  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  void* render_ = nullptr;   // alcRenderSamplesSOFT, for a loopback device
  bool loopback_ = false;
  int frequency_ = 0;
  std::vector<unsigned> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers;
};

}  // namespace platform::audio
