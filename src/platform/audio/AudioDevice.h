// The game's sound output: a fixed number of voices shared by all AudioSources, the
// listener (following a target such as the main camera), master volume and the global
// pause. It keeps every source's state itself (playing, time, stolen voices), and mirrors
// it to OpenAL when a sound device is there; without one, or when made silent for headless
// runs and tests, everything behaves the same without a sound.
// Owned by the application; Install publishes it as a world facility and hooks it into the
// frame (time advances at frame start, positions and gains go out before rendering).
// Destroy or uninstall it before its world.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform::core {
class GameObject;
class Transform;
class World;
}  // namespace platform::core

namespace platform::audio {

class AudioClip;
class AudioSource;
class OpenAlOutput;
class WavWriter;

class AudioDevice {
 public:
  static constexpr int kDefaultVoices = 32;

  // With silent true no sound device is opened.
  explicit AudioDevice(bool silent = false, int voices = kDefaultVoices);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void Install(core::World& world);
  void Uninstall();

  // True when nothing is heard (no device, or made silent).
  bool isSilent() const { return output == nullptr; }
  int voiceCount() const { return static_cast<int>(voices_.size()); }
  // Voices held by playing or paused sources.
  int activeVoices() const;

  // Pauses every playing source except those with ignoreListenerPause; false resumes them.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  void SetListenerTarget(core::Transform* target);
  core::Transform* listenerTarget() const;
  const glm::vec3& listenerPosition() const { return listenerPosition_; }
  const glm::quat& listenerRotation() const { return listenerRotation_; }

  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

  // Records the mixed output to a 16-bit stereo WAV file from now on: the device then mixes
  // into memory through OpenAL's loopback device (no speaker needed, works headless), one
  // frame's worth of samples per Advance, so the recording follows game frames exactly.
  // Call before anything plays. False (logged) when OpenAL cannot do it or the file cannot be
  // written; the device then goes on as before.
  bool RecordTo(const std::string& wavPath, int frequency = 44100);
  bool isRecording() const;
  // Finishes the file (also done on destruction).
  void StopRecording();

  // The frame work done by the installed hooks; callable directly without a world.
  void Advance(float realDeltaTime);
  void Refresh();

  // 1 up to minDistance, falling linearly to 0 at maxDistance.
  static float LinearRolloff(float distance, float minDistance, float maxDistance);

 private:
  friend class AudioSource;
  struct Voice {
    // The source holding the voice, valid while its memory lives (a source destroyed this
    // frame keeps its voice until its OnDisable stops it, as it keeps its other state).
    AudioSource* source = nullptr;
    std::weak_ptr<char> life;
    std::shared_ptr<AudioClip> clip;  // keeps the clip (and its output buffer) alive while bound
    uint64_t serial = 0;              // start order, to steal the oldest of equals
    bool outputPaused = false;
  };

  // Source side: called by AudioSource.
  bool Start(AudioSource& source, float fromTime);
  void Release(AudioSource& source);
  void SyncPause(AudioSource& source);
  void Seek(AudioSource& source);

  static AudioSource* Owner(const Voice& v) { return v.source && !v.life.expired() ? v.source : nullptr; }
  int FindVoice(int priority);
  void ReleaseVoice(int voice);
  void Place(int voice);

  std::unique_ptr<OpenAlOutput> output;
  std::unique_ptr<WavWriter> recording;
  double pendingFrames = 0;  // the fraction of a sample frame not yet rendered
  std::vector<int16_t> mixBuffer;
  std::vector<Voice> voices_;
  uint64_t serial_ = 0;
  bool paused_ = false;
  float masterVolume_ = 1.f;
  core::WeakRef<core::GameObject> listenerTarget_;
  glm::vec3 listenerPosition_{0.f};
  glm::quat listenerRotation_{1.f, 0.f, 0.f, 0.f};
  core::World* world_ = nullptr;
  int advanceHook = 0, refreshHook = 0;
};

}  // namespace platform::audio
