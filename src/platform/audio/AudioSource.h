// A sound source on a game object: plays one clip with a volume, pitch and loop flag,
// placed at its object (or at a follow target) and heard through the world's AudioDevice.
// Settings are plain fields (tweens may drive `volume`); the device reads them every frame.
// Playback time runs in real time, so a paused game (time scale 0) does not stop sounds;
// the device's global pause does, except for sources with `ignoreListenerPause`.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::core {
class GameObject;
}

namespace platform::audio {

class AudioDevice;

class AudioSource : public core::Component {
 public:
  static constexpr int kHighestPriority = 0;
  static constexpr int kLowestPriority = 256;

  float volume = 1.f;  // 0..1
  float pitch = 1.f;   // playback speed; also scales how fast `time` runs
  bool loop = false;
  int priority = 128;         // 0 most important .. 256 least; the least important loses its voice first
  float spatialBlend = 0.f;   // 0 flat (at the listener) .. 1 positional (at the object)
  float minDistance = 1.f;    // full volume up to here ...
  float maxDistance = 500.f;  // ... falling linearly to silence here
  bool ignoreListenerPause = false;
  bool playOnAwake = false;  // plays each time the source is enabled
  // Resource path of the clip, resolved through the AudioClipCache when no clip is set.
  std::string clipPath;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // Starts the clip from `time` (0 unless set while stopped); restarts a playing source.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // True from Play until Stop, the clip's end or losing the voice; stays true while the whole
  // output is paused, false while this source is paused.
  bool isPlaying() const { return state == State::Playing; }
  bool isPaused() const { return state == State::Paused; }
  // Play position in seconds.
  float time() const { return time_; }
  void SetTime(float seconds);

  // The source sounds at this object instead of its own (null: its own).
  void SetFollowTarget(core::Transform* target);
  core::Transform* followTarget() const;

  // Where the source is heard from, as worked out by the device this frame.
  float effectiveGain() const { return effectiveGain_; }
  const glm::vec3& listenerSpacePosition() const { return listenerSpacePosition_; }

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioDevice;
  enum class State { Stopped, Playing, Paused };

  bool ResolveClip();

  std::shared_ptr<AudioClip> clip_;
  core::WeakRef<core::GameObject> followTarget_;
  State state = State::Stopped;
  float time_ = 0.f;
  AudioDevice* device_ = nullptr;  // set while the source holds a voice
  int voice_ = -1;
  float effectiveGain_ = 0.f;
  glm::vec3 listenerSpacePosition_{0.f};
};

}  // namespace platform::audio
