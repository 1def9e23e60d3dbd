// Reads RIFF/WAVE files of uncompressed PCM (8-bit unsigned or 16-bit signed, mono or
// stereo) into AudioClips. Anything else is refused with one logged error naming the file,
// never a crash: content files may be broken or truncated.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class WavReader {
 public:
  // Reads and parses a file; a missing or bad file logs an error and gives null.
  static std::shared_ptr<AudioClip> Load(const std::string& filePath, const std::string& clipName);
  // Parses the bytes of a whole file; `source` names it in error messages.
  static std::shared_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, const std::string& clipName,
                                          const std::string& source);
};

}  // namespace platform::audio
