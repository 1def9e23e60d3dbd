/*
 * Opens an OpenAL device that plays nothing aloud and hands its mix to the caller as 16-bit stereo
 * samples. OpenLoopback checks the extension, its functions and the format before Setup builds the
 * output on the device. It then stores the render function, which Render needs for each call.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/OpenAlOutput.h"
#include "platform/core/Log.h"

// Recording through OpenAL Soft's loopback device, which renders the same mix a speaker
// would get; the browser's OpenAL has no such device (web/).
namespace platform::audio {

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int wantedVoices, int frequency) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    core::Log::Error("AudioDevice: OpenAL has no loopback device; cannot record");
    return nullptr;
  }
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback && supported && render ? openLoopback(nullptr) : nullptr;
  if (!device || !supported(device, frequency, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
    core::Log::Error("AudioDevice: cannot open a 16-bit stereo loopback device; cannot record");
    // No output has taken the device yet, so it must be closed here.
    if (device) alcCloseDevice(device);
    return nullptr;
  }
  // Pairs of key and value, ended by the single 0.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, frequency, 0};
  auto out = Setup(device, attributes, wantedVoices, true);
  if (out) {
    out->render_ = reinterpret_cast<void*>(render);
    out->frequency_ = frequency;
  }
  return out;
}

// A frame is one left and one right sample, so 480 frames fill 960 values. Without a render
// function the buffer is left untouched.
void OpenAlOutput::Render(int16_t* stereoFrames, int frames) {
  if (!render_ || frames <= 0) return;
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(static_cast<ALCdevice*>(device_), stereoFrames, frames);
}

}  // namespace platform::audio
