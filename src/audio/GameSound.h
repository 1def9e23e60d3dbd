// One sound source of the game: the AudioSource on the same object played as a sound-table
// entry says (a random clip of its paths, a random pitch, the entry's volume, spatial blend,
// priority and pause exemption), at a target object, with fades. Music tracks also count
// their loop passes: a track plays a random number of passes and fades out during its last,
// then tells the music player. One-shots destroy their object a second after their clip.
#pragma once

#include <string>

#include "data/SoundsOptions.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform::audio {
class AudioSource;
}
namespace platform::core {
class GameObject;
}

namespace audio {

class MusicManager;
class SoundsManager;

class GameSound : public platform::core::Component {
 public:
  platform::audio::AudioSource* audioSource = nullptr;
  data::SoundParameters soundParameters;
  int id = 0;
  platform::core::WeakRef<platform::core::GameObject> targetTransform;

  // owner answers the settings and the pause; a one-shot destroys itself after its clip.
  void Init(const data::SoundParameters& parameters, int soundId, platform::core::GameObject* target,
            const data::SoundsOptions& options, SoundsManager& owner, bool oneShot = false);
  void Play(bool resetPath);
  void PlayWithFade(float fadeTime);
  void Stop();
  void StopWithFade(float fadeTime);
  void StopDontInform();
  void SetFadeOutOnStop(float fadeoutTime);
  void SetInformOnStop(bool inform, MusicManager* musicManager);
  void SetLoop(bool loop);

  bool IsPlaying() const;
  bool IsMusic() const { return soundParameters.NoAttackMusic || soundParameters.AttackMusic; }
  int LoopTimes() const { return _loopTimes; }
  int LoopedTimes() const { return _loopedTimes; }
  bool InformsOnStop() const { return _informOnStop; }
  const std::string& CurrentPath() const { return currentPath; }

  void Update() override;

 private:
  void FadeOutCheck();
  void LoopCheck();
  float ClipLength() const;

  bool _trackingPosition = false;
  bool _informOnStop = false;
  MusicManager* _musicManager = nullptr;
  const data::SoundsOptions* _options = nullptr;
  SoundsManager* owner_ = nullptr;
  int _loopTimes = 0;
  int _loopedTimes = 0;
  float _fadeoutTime = 0;
  bool _fadeStop = false;
  int _currPathIdx = -1;
  std::string currentPath;
  platform::tween::Tween fade;
  bool oneShot_ = false;
  float lifeLeft = 0;  // one-shots: seconds of sounding time left before the object goes
};

}  // namespace audio
