/*
 * Turns voice indices into calls on OpenAL sources and shares one buffer among the voices that
 * play the same clip. Opening a device makes its context current and creates the sources; the
 * calls that follow act on that context. Play uploads a clip the first time it is needed, and
 * CollectBuffers later drops the buffers whose clips have died.
 */
#include "platform/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "platform/core/Log.h"

namespace platform::audio {

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(int wantedVoices) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    core::Log::Warning("AudioDevice: no sound output device; running silent");
    return nullptr;
  }
  return Setup(device, nullptr, wantedVoices, false);
}

// Takes over the device: on each failure path it is closed again, directly or by the destructor of
// `out`, so the caller must not close it.
std::unique_ptr<OpenAlOutput> OpenAlOutput::Setup(void* alcDevice, const int* attributes, int wantedVoices,
                                                  bool loopback) {
  auto* device = static_cast<ALCdevice*>(alcDevice);
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    core::Log::Warning("AudioDevice: cannot create a sound context; running silent");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
  out->device_ = device;
  out->context_ = context;
  out->loopback_ = loopback;
  // Attenuation and panning are worked out by the device (it blends flat and positional
  // sound), so OpenAL only places each voice relative to a fixed listener.
  alDistanceModel(AL_NONE);
  // Clears any earlier error, which the loop would otherwise take for a failed alGenSources and
  // stop with no voices.
  alGetError();
  for (int i = 0; i < wantedVoices; ++i) {
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) break;  // the device has fewer voices than asked for
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.f);
    out->voices_.push_back(id);
  }
  if (out->voices_.empty()) {
    core::Log::Warning("AudioDevice: the sound device gives no voices; running silent");
    return nullptr;
  }
  return out;
}

OpenAlOutput::~OpenAlOutput() {
  // Sources let go of their buffers first, because OpenAL refuses to delete a buffer that is still
  // attached. The context goes after both, since these calls need it current.
  for (ALuint id : voices_) {
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
  }
  if (!voices_.empty()) alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
  for (auto& [key, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Buffers are keyed by the clip's address, and the weak pointer tells whether that clip still
// lives. Returns 0 when the upload fails; nothing is stored then, so the next Play of the clip
// tries again.
unsigned OpenAlOutput::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers.find(clip.get());
  if (it != buffers.end()) {
    if (!it->second.clip.expired()) return it->second.id;
    // A new clip at the address of a freed one.
    alDeleteBuffers(1, &it->second.id);
    buffers.erase(it);
  }
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, clip->data().data(), static_cast<ALsizei>(clip->data().size() * sizeof(int16_t)),
               clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    core::Log::Error("AudioDevice: cannot upload clip \"" + clip->name() + "\"");
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffers[clip.get()] = {clip, id};
  return id;
}

void OpenAlOutput::Play(int voice, const std::shared_ptr<AudioClip>& clip, float offset, bool start) {
  const ALuint id = voices_[voice];
  // OpenAL rejects a change of buffer on a playing or paused source, so the stop has to come
  // first.
  alSourceStop(id);
  const ALuint buffer = BufferFor(clip);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  // Buffer 0 is OpenAL's "no buffer": after a failed upload the voice is left detached and silent.
  if (!buffer) return;
  // On a stopped source the offset is kept and applied by the next alSourcePlay, either here or in
  // Resume.
  alSourcef(id, AL_SEC_OFFSET, offset);
  if (start) alSourcePlay(id);
}

void OpenAlOutput::Pause(int voice) { alSourcePause(voices_[voice]); }
// Continues a paused source where it stood. On one that is already playing, alSourcePlay would
// start again from the beginning.
void OpenAlOutput::Resume(int voice) { alSourcePlay(voices_[voice]); }

void OpenAlOutput::Stop(int voice) {
  alSourceStop(voices_[voice]);
  alSourcei(voices_[voice], AL_BUFFER, 0);
}

void OpenAlOutput::SetOffset(int voice, float offset) { alSourcef(voices_[voice], AL_SEC_OFFSET, offset); }

void OpenAlOutput::SetParams(int voice, float gain, float pitch, const glm::vec3& position, bool loop) {
  const ALuint id = voices_[voice];
  alSourcef(id, AL_GAIN, gain);
  alSourcef(id, AL_PITCH, pitch);
  alSource3f(id, AL_POSITION, position.x, position.y, position.z);
  alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::SetListenerGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlOutput::CollectBuffers() {
  for (auto it = buffers.begin(); it != buffers.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      // erase returns the next entry, so the iterator advances only in the other branch.
      it = buffers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::audio
