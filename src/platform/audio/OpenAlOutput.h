// The audible side of the AudioDevice: a fixed set of OpenAL voices (sources) on the default
// output device, and one OpenAL buffer per clip in use. It only mirrors what the device
// decides (which voice plays what, gain, pitch, position); all timing and bookkeeping stay
// in the device, so a run without sound behaves exactly like one with it.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class OpenAlOutput {
 public:
  // Null when there is no usable output device.
  static std::unique_ptr<OpenAlOutput> Open(int wantedVoices);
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

 private:
  OpenAlOutput() = default;
  unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);

  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned id = 0;
  };
  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  std::vector<unsigned> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers;
};

}  // namespace platform::audio
