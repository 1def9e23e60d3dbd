#include "platform/audio/OpenAlOutput.h"
#include "platform/core/Log.h"

// The browser's OpenAL (Web Audio underneath) has no loopback device: no recording there.
namespace platform::audio {

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int, int) {
  core::Log::Error("AudioDevice: the browser cannot record the sound; cannot record");
  return nullptr;
}

void OpenAlOutput::Render(int16_t*, int) {}

}  // namespace platform::audio
