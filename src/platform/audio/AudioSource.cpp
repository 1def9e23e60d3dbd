/*
 * Keeps a source's play state and asks the AudioDevice for a voice when it should sound. Play
 * resolves the clip, picks the start time and calls Start; the later calls act on the device only
 * while `device_` is set, and otherwise change just the state kept here. Disabling or destroying
 * the source goes through Stop, which gives the voice back.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::audio {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves a playing source undisturbed.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

bool AudioSource::ResolveClip() {
  if (clip_) return true;
  if (clipPath.empty()) return false;
  if (auto* cache = world().Facility<AudioClipCache>()) clip_ = cache->Load(clipPath);
  return clip_ != nullptr;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    core::Log::Warning("AudioSource: cannot play \"" + gameObject().name + "\": it is inactive or disabled");
    return;
  }
  // A missing clip leaves the source silent; the cache has already reported the path.
  if (!ResolveClip()) return;
  // A source that still holds a voice stays with the device that gave it.
  AudioDevice* device = device_ ? device_ : world().Facility<AudioDevice>();
  if (!device) {
    core::Log::Error("AudioSource: no AudioDevice is installed in the world");
    return;
  }
  // A time set while stopped is honoured; a playing or paused source starts again from 0.
  const float from = state == State::Stopped ? time_ : 0.f;
  priority = std::clamp(priority, kHighestPriority, kLowestPriority);
  if (!device->Start(*this, from)) {
    // Out of voices against more important sources: this play is dropped.
    state = State::Stopped;
    time_ = 0;
  }
}

void AudioSource::Stop() {
  state = State::Stopped;
  // The next Play begins at the start unless SetTime is called in between.
  time_ = 0;
  if (device_) device_->Release(*this);
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  if (device_) device_->SyncPause(*this);
}

void AudioSource::UnPause() {
  if (state != State::Paused) return;
  state = State::Playing;
  if (device_) device_->SyncPause(*this);
}

void AudioSource::SetTime(float seconds) {
  // With no clip loaded the length is 0, so the time becomes 0 whatever was asked for.
  const float length = clip_ ? clip_->length() : 0.f;
  time_ = std::clamp(seconds, 0.f, length);
  if (device_) device_->Seek(*this);
}

void AudioSource::SetFollowTarget(core::Transform* target) { followTarget_ = target ? &target->gameObject() : nullptr; }

core::Transform* AudioSource::followTarget() const {
  core::GameObject* o = followTarget_.Get();
  return o ? &o->transform() : nullptr;
}

void AudioSource::Visit(content::FieldVisitor& v) {
  v.Field("clip", clipPath);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
  v.Field("loop", loop);
  v.Field("priority", priority);
  v.Field("spatialBlend", spatialBlend);
  v.Field("minDistance", minDistance);
  v.Field("maxDistance", maxDistance);
  v.Field("ignoreListenerPause", ignoreListenerPause);
  v.Field("playOnAwake", playOnAwake);
  core::GameObject* target = followTarget_.Get();
  v.Field("followTarget", target);
  // The visitor works on a plain pointer, so the weak reference is written back only when loading.
  if (v.IsLoading()) followTarget_ = target;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform::audio
