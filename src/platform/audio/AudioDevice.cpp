/*
 * Plays sources through a limited set of voices and keeps their play times, with or without a
 * sound output. Start ties a source to a voice, taking one from another source when all are busy.
 * Once installed in a world, Advance moves the clocks at frame start and frees finished voices,
 * and Refresh passes gain, pitch and position on at the render phase. A voice and its source refer
 * to each other by pointer and index, so both sides have to be cleared together. When there is no
 * output, the same bookkeeping runs and just the output calls are skipped.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/audio/WavWriter.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::audio {
namespace {
// OpenAL needs a positive pitch; the same limits keep the clock in step with what is heard.
float PlayRate(float pitch) { return std::clamp(pitch, 0.01f, 4.f); }
}  // namespace

// If no output opens, the device carries on silently with the requested number of voices.
// Otherwise the output's own count decides, because both sides use the same voice indices.
AudioDevice::AudioDevice(bool silent, int voices) {
  voices = std::max(voices, 1);
  if (!silent) output = OpenAlOutput::Open(voices);
  voices_.resize(output ? output->voiceCount() : voices);
}

// Sources may outlive the device, so each one still attached is stopped and loses its device
// pointer and voice index. The hooks go first because they capture this.
AudioDevice::~AudioDevice() {
  Uninstall();
  for (size_t i = 0; i < voices_.size(); ++i)
    if (AudioSource* s = Owner(voices_[i])) {
      s->state = AudioSource::State::Stopped;
      s->time_ = 0;
      s->voice_ = -1;
      s->device_ = nullptr;
    }
  voices_.clear();
  StopRecording();
  output.reset();
}

// Nothing may be playing, since active voices are tied to the output being replaced and the voice
// list may shrink. The old output is given up only once both the loopback and the file are open.
bool AudioDevice::RecordTo(const std::string& wavPath, int frequency) {
  StopRecording();
  if (activeVoices() > 0) {
    core::Log::Error("AudioDevice: recording must start before anything plays");
    return false;
  }
  auto loopback = OpenAlOutput::OpenLoopback(voiceCount(), frequency);
  if (!loopback) return false;
  auto writer = std::make_unique<WavWriter>();
  if (!writer->Open(wavPath, 2, frequency)) return false;
  output.reset();  // one OpenAL context at a time
  output = std::move(loopback);
  if (output->voiceCount() < voiceCount()) voices_.resize(static_cast<size_t>(output->voiceCount()));
  // The new output has not been told of a volume set earlier.
  output->SetListenerGain(masterVolume_);
  recording = std::move(writer);
  pendingFrames = 0;
  return true;
}

bool AudioDevice::isRecording() const { return recording && recording->isOpen(); }

void AudioDevice::StopRecording() {
  if (recording) recording->Close();
  recording.reset();
}

// The clocks run on unscaled time, so slowing or stopping game time does not hold sounds back;
// SetPaused does that.
void AudioDevice::Install(core::World& world) {
  Uninstall();
  world_ = &world;
  world.SetFacility<AudioDevice>(this);
  advanceHook =
      world.AddPhaseHook(core::World::Phase::FrameStart, [this] { Advance(world_->time().unscaledDeltaTime); });
  refreshHook = world.AddPhaseHook(core::World::Phase::Render, [this] { Refresh(); });
}

void AudioDevice::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(advanceHook);
  world_->RemovePhaseHook(refreshHook);
  // Another device may have been installed in the world since; its entry must stay.
  if (world_->Facility<AudioDevice>() == this) world_->SetFacility<AudioDevice>(nullptr);
  world_ = nullptr;
}

int AudioDevice::activeVoices() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.source != nullptr; }));
}

void AudioDevice::SetPaused(bool paused) {
  paused_ = paused;
  for (auto& v : voices_)
    if (AudioSource* s = Owner(v)) SyncPause(*s);
}

void AudioDevice::SetListenerTarget(core::Transform* target) {
  listenerTarget_ = target ? &target->gameObject() : nullptr;
}

core::Transform* AudioDevice::listenerTarget() const {
  core::GameObject* o = listenerTarget_.Get();
  return o ? &o->transform() : nullptr;
}

void AudioDevice::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.f, 1.f);
  if (output) output->SetListenerGain(masterVolume_);
}

// With minDistance 1 and maxDistance 11, a distance of 6 gives (11 - 6) / 10 = 0.5. The two early
// returns also keep the divisor above zero: whatever gets past them has minDistance < distance <
// maxDistance.
float AudioDevice::LinearRolloff(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1.f;
  if (distance >= maxDistance) return 0.f;
  return (maxDistance - distance) / (maxDistance - minDistance);
}

void AudioDevice::Advance(float dt) {
  // The mix set up last frame sounded for the time that has just passed.
  if (isRecording() && output && dt > 0) {
    // The fraction of a frame is carried over so the recording does not drift from game time. At
    // 44100 Hz, a dt of 0.016 s gives 705.6: 705 frames are written and 0.6 is added to the next
    // step.
    pendingFrames += static_cast<double>(dt) * output->frequency();
    const int frames = static_cast<int>(pendingFrames);
    pendingFrames -= frames;
    mixBuffer.resize(static_cast<size_t>(frames) * 2u);
    output->Render(mixBuffer.data(), frames);
    recording->Write(mixBuffer.data(), mixBuffer.size());
  }
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.source) continue;
    AudioSource* s = Owner(v);
    if (!s) {  // the source's memory went away without stopping it
      // Only the voice is reset here; the source can no longer be touched, so Release is not an
      // option.
      ReleaseVoice(static_cast<int>(i));
      continue;
    }
    SyncPause(*s);  // picks up a changed ignoreListenerPause
    // A held voice keeps its play time, so it resumes where it stopped.
    if (s->state != AudioSource::State::Playing || v.outputPaused) continue;
    const float length = v.clip->length();
    s->time_ += dt * PlayRate(s->pitch);
    if (s->time_ < length) continue;
    if (s->loop) {
      // Keeps the overshoot, even over several loops: 4.5 s into a 2 s clip becomes 0.5 s. Start
      // refuses clips without length, so the divisor is never zero.
      s->time_ = std::fmod(s->time_, length);
    } else {
      s->state = AudioSource::State::Stopped;
      s->time_ = 0;
      Release(*s);
    }
  }
  if (output) output->CollectBuffers();
}

void AudioDevice::Refresh() {
  // With no target, the listener stays at its last known position and rotation.
  if (core::Transform* t = listenerTarget()) {
    listenerPosition_ = t->position();
    listenerRotation_ = t->rotation();
  }
  for (size_t i = 0; i < voices_.size(); ++i)
    if (Owner(voices_[i])) Place(static_cast<int>(i));
}

// The voice must have a living source, as it is used here unchecked; Refresh tests Owner first and
// Start has just set it.
void AudioDevice::Place(int voice) {
  AudioSource& s = *voices_[voice].source;
  core::Transform* follow = s.followTarget();
  const glm::vec3 position = follow ? follow->position() : s.transform().position();
  const glm::vec3 offset = position - listenerPosition_;
  const float blend = std::clamp(s.spatialBlend, 0.f, 1.f);
  // For example, volume 1, blend 0.5 and rolloff 0.2 give a gain of 0.5 + 0.5 * 0.2 = 0.6.
  const float rolloff = LinearRolloff(glm::length(offset), s.minDistance, s.maxDistance);
  // A part-positional source is a mix: it sits part-way between the listener and its object
  // and is attenuated only by its positional share.
  s.effectiveGain_ = std::clamp(s.volume, 0.f, 1.f) * ((1.f - blend) + blend * rolloff);
  // The inverse rotation turns the world offset into the listener's own axes; a blend of 0 puts
  // the sound right at the listener.
  s.listenerSpacePosition_ = glm::inverse(listenerRotation_) * offset * blend;
  if (output) {
    const glm::vec3& p = s.listenerSpacePosition_;
    // Our axes are left-handed (+Z ahead); OpenAL's are right-handed (-Z ahead).
    output->SetParams(voice, s.effectiveGain_, PlayRate(s.pitch), {p.x, p.y, -p.z}, s.loop);
  }
}

// Returns false, leaving the source as it was, when the clip is missing or empty or no voice can
// be had. A source already playing here restarts on its own voice.
bool AudioDevice::Start(AudioSource& source, float fromTime) {
  const std::shared_ptr<AudioClip>& clip = source.clip_;
  if (!clip || clip->length() <= 0) return false;
  int voice = source.device_ == this ? source.voice_ : -1;
  if (voice < 0) voice = FindVoice(source.priority);
  if (voice < 0) return false;
  Voice& v = voices_[voice];
  v.source = &source;
  v.life = source.LifeToken();
  v.clip = clip;
  // Grows with each start, so FindVoice can tell which of two sources began earlier; a restart
  // counts as new.
  v.serial = ++serial_;
  source.device_ = this;
  source.voice_ = voice;
  source.state = AudioSource::State::Playing;
  // A start time at or past the end begins at 0, and a negative one is raised to 0.
  source.time_ = fromTime < clip->length() ? std::max(fromTime, 0.f) : 0.f;
  // Started during the global pause: loaded but held, so not even a blip is heard.
  v.outputPaused = paused_ && !source.ignoreListenerPause;
  // Gain, pitch and position are set before Play, so the first samples are already heard with
  // them.
  Place(voice);
  if (output) output->Play(voice, clip, source.time_, !v.outputPaused);
  return true;
}

// A larger priority number matters less. With all voices taken by priorities 100, 200 and 200, the
// older 200 is the victim: a newcomer of 150 or 200 takes its voice, one of 250 gets -1. A voice
// without a living owner is handed out at once.
int AudioDevice::FindVoice(int priority) {
  int victim = -1;
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!Owner(v)) {
      if (v.source) ReleaseVoice(static_cast<int>(i));
      return static_cast<int>(i);
    }
    if (victim < 0) {
      victim = static_cast<int>(i);
      continue;
    }
    const AudioSource& a = *v.source;
    const AudioSource& b = *voices_[victim].source;
    if (a.priority > b.priority || (a.priority == b.priority && v.serial < voices_[victim].serial))
      victim = static_cast<int>(i);
  }
  // A newcomer takes the voice of a source that matters no more than itself; the oldest of
  // equals goes first, so a burst of equal sounds keeps the freshest ones.
  if (victim < 0) return -1;
  AudioSource& loser = *voices_[victim].source;
  if (loser.priority < priority) return -1;
  loser.state = AudioSource::State::Stopped;
  loser.time_ = 0;
  Release(loser);
  return victim;
}

// Does nothing unless source and voice still point at each other, so a voice that now belongs to
// another source is not cut off. The source's state and time are left to the caller.
void AudioDevice::Release(AudioSource& source) {
  if (source.device_ != this || source.voice_ < 0 || voices_[source.voice_].source != &source) return;
  const int voice = source.voice_;
  source.device_ = nullptr;
  source.voice_ = -1;
  ReleaseVoice(voice);
}

void AudioDevice::ReleaseVoice(int voice) {
  if (output) output->Stop(voice);
  voices_[voice] = Voice{};
}

// A source is held by its own pause or by the global one, so ending the global pause does not wake
// a source paused by itself. The output is called only when the result changes, which lets Advance
// run this every frame.
void AudioDevice::SyncPause(AudioSource& source) {
  if (source.device_ != this || source.voice_ < 0) return;
  Voice& v = voices_[source.voice_];
  const bool hold = source.state == AudioSource::State::Paused || (paused_ && !source.ignoreListenerPause);
  if (hold == v.outputPaused) return;
  v.outputPaused = hold;
  if (output) {
    if (hold)
      output->Pause(source.voice_);
    else
      output->Resume(source.voice_);
  }
}

// Moves the output to the source's time_, which must be set beforehand; for a source without a
// voice there is nothing to move.
void AudioDevice::Seek(AudioSource& source) {
  if (output && source.device_ == this && source.voice_ >= 0) output->SetOffset(source.voice_, source.time_);
}

}  // namespace platform::audio
