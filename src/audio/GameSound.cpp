/*
 * Plays one sound-table entry through an AudioSource and follows it frame by frame. Init copies
 * the entry and sets up the source, Play picks a path and starts it, and Update then counts down
 * one-shots, follows the target, starts the closing fade and begins further music passes.
 * _loopedTimes counts finished passes up to _loopTimes; when the two are equal, no further pass
 * starts. Each way of stopping ends in Stop, which makes them equal.
 */
#include "audio/GameSound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/MusicManager.h"
#include "audio/SoundsManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "shared/EnumHelper.h"

namespace audio {

// Starts no sound. A one-shot must be played before its next Update, because lifeLeft is still 0
// until Play sets it and the object would be destroyed.
void GameSound::Init(const data::SoundParameters& parameters, int soundId, platform::core::GameObject* target,
                     const data::SoundsOptions& options, SoundsManager& owner, bool oneShot) {
  gameObject().name = std::string(shared::EnumHelper::Name(parameters.Type));
  soundParameters = parameters;
  id = soundId;
  targetTransform = target;
  _options = &options;
  owner_ = &owner;
  oneShot_ = oneShot;
  if (!audioSource) audioSource = gameObject().GetComponent<platform::audio::AudioSource>();
  if (!audioSource) audioSource = gameObject().AddComponent<platform::audio::AudioSource>();
  audioSource->playOnAwake = false;
  audioSource->spatialBlend = parameters.OverrideSpatialBlend ? parameters.SpatialBlend : options.SpatialBlend;
  audioSource->maxDistance =
      static_cast<float>(parameters.OverrideMaxDistance ? parameters.MaxDistance : options.MaxDistance);
  audioSource->ignoreListenerPause = parameters.IgnorePause;
  audioSource->priority = static_cast<int>(parameters.Priority);
  audioSource->loop = parameters.Loopable;
  if (parameters.LoopMusic) {
    // Both ends count; a fraction is dropped, as designers write whole passes.
    const int low = static_cast<int>(parameters.LoopTimes.x);
    const int high = static_cast<int>(parameters.LoopTimes.y);
    // The ends may come in either order: (4, 2) draws 2, 3 or 4. Both counters start equal, so
    // LoopCheck starts nothing until PlayWithFade sets _loopedTimes to 0.
    _loopTimes = _loopedTimes = random().Range(std::min(low, high), std::max(low, high) + 1);
  }
}

bool GameSound::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

float GameSound::ClipLength() const { return audioSource && audioSource->clip() ? audioSource->clip()->length() : 0.f; }

// Does nothing while the source is playing. resetPath draws a new path; LoopCheck passes false so
// that a further pass repeats the same track.
void GameSound::Play(bool resetPath) {
  if (!audioSource || IsPlaying()) return;
  if (resetPath) {
    const auto& paths = soundParameters.Paths;
    if (paths.empty()) {
      // Logged by the table checks; the source stays silent.
      audioSource->SetClip(nullptr);
      audioSource->clipPath.clear();
      currentPath.clear();
    } else {
      _currPathIdx = random().Range(0, static_cast<int>(paths.size()));
      // Drawing the same path again keeps the clip the source already has.
      if (paths[static_cast<size_t>(_currPathIdx)] != currentPath) {
        currentPath = paths[static_cast<size_t>(_currPathIdx)];
        audioSource->SetClip(nullptr);
        audioSource->clipPath = currentPath;
      }
    }
  }
  if (auto* target = targetTransform.Get()) transform().SetPosition(target->transform().position());
  fade.Kill();
  audioSource->volume = soundParameters.Volume;
  audioSource->pitch = random().Range(soundParameters.MinMaxPitch.x, soundParameters.MinMaxPitch.y);
  _trackingPosition = soundParameters.TrackPosition;
  audioSource->SetTime(0);
  audioSource->Play();
  // Read after the source has started, since a newly drawn path had its clip cleared above. A 2
  // second clip gives 3 seconds, no clip gives 1.
  if (oneShot_) lifeLeft = ClipLength() + 1.f;
}

void GameSound::PlayWithFade(float fadeTime) {
  _loopedTimes = 0;
  Play(true);
  if (!audioSource) return;
  audioSource->volume = 0;
  if (auto* tweens = owner_ ? owner_->Tweens() : nullptr)
    fade =
        tweens->To(this, audioSource->volume, soundParameters.Volume, fadeTime).SetEase(platform::tween::Ease::Linear);
  else
    audioSource->volume = soundParameters.Volume;
}

void GameSound::Stop() {
  fade.Kill();
  if (audioSource) audioSource->Stop();
  _trackingPosition = false;
  // Marks the passes as done, or LoopCheck would take the silent source for a finished pass and
  // start it again.
  _loopedTimes = _loopTimes;
}

void GameSound::StopWithFade(float fadeTime) {
  auto done = [this] {
    Stop();
    if (_informOnStop) {
      // Cleared before the call, so the manager is told once per request and may ask again from
      // inside OnSoundStopped.
      _informOnStop = false;
      if (_musicManager) _musicManager->OnSoundStopped();
    }
  };
  fade.Kill();
  auto* tweens = owner_ ? owner_->Tweens() : nullptr;
  // A zero or negative fade time stops at once, so the music manager can be told before this
  // method returns.
  if (!tweens || !audioSource || fadeTime <= std::numeric_limits<float>::min()) {
    done();
    return;
  }
  fade = tweens->To(this, audioSource->volume, 0.f, fadeTime).SetEase(platform::tween::Ease::Linear).OnComplete(done);
}

void GameSound::StopDontInform() {
  _fadeoutTime = 0;
  _fadeStop = false;
  _informOnStop = false;
  Stop();
}

void GameSound::SetFadeOutOnStop(float fadeoutTime) {
  _fadeStop = true;
  _fadeoutTime = fadeoutTime;
}

void GameSound::SetInformOnStop(bool inform, MusicManager* musicManager) {
  _informOnStop = inform;
  _musicManager = musicManager;
}

void GameSound::SetLoop(bool loop) {
  if (audioSource) audioSource->loop = loop;
}

void GameSound::Update() {
  if (oneShot_) {
    // A one-shot's object goes a second after its clip, counting only time it could sound.
    if (!owner_ || !owner_->IsOutputPaused() || soundParameters.IgnorePause) lifeLeft -= time().unscaledDeltaTime;
    if (lifeLeft <= 0) {
      world().Destroy(gameObject());
      return;
    }
  }
  // Comes after the one-shot countdown, so a one-shot without a clip still goes away.
  if (!audioSource || !audioSource->clip()) return;
  if (IsPlaying()) {
    if (_trackingPosition)
      if (auto* target = targetTransform.Get()) transform().SetPosition(target->transform().position());
    if (_fadeStop) FadeOutCheck();
  } else if (soundParameters.LoopMusic) {
    LoopCheck();
  }
}

void GameSound::FadeOutCheck() {
  // Music fades only in its last pass: with 3 passes, that is when _loopedTimes is 2.
  if (soundParameters.LoopMusic && _loopTimes != _loopedTimes + 1) return;
  const float length = ClipLength();
  if (audioSource->time() >= length - _fadeoutTime) {
    _fadeStop = false;
    // The fade lasts as long as the clip has left: a 60 second clip with a 5 second fade, caught
    // at 55.1, fades for 4.9. _fadeStop is cleared first so that later frames don't restart it.
    StopWithFade(std::max(0.f, length - audioSource->time()));
  }
}

void GameSound::LoopCheck() {
  // While the output is paused or music is off, a silent source does not count as a finished pass.
  if (!owner_ || owner_->IsOutputPaused() || !owner_->IsMusicOn()) return;
  if (_loopedTimes < _loopTimes) {
    _loopedTimes += 1;
    // With 3 passes, the first two ends raise the count to 1 and 2 and play again; the third
    // raises it to 3 and leaves the track silent.
    if (_loopedTimes < _loopTimes) Play(false);
  }
}

}  // namespace audio
