// Reads Ogg Vorbis files (mono or stereo) into AudioClips with stb_vorbis. A missing or
// broken file logs one error naming it and gives null: content files may be damaged.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class VorbisReader {
 public:
  static std::shared_ptr<AudioClip> Load(const std::string& filePath, const std::string& clipName);
  // Decodes the bytes of a whole file; `source` names it in error messages.
  static std::shared_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, const std::string& clipName,
                                          const std::string& source);
  // The same without logging: null and the message in `error` (safe off the main thread).
  static std::shared_ptr<AudioClip> Decode(const std::string& filePath, const std::string& clipName,
                                           std::string& error);
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, const std::string& clipName,
                                           const std::string& source, std::string& error);
};

}  // namespace platform::audio
