/*
 * Reads a whole Ogg Vorbis file into memory and decodes it in one go to interleaved 16-bit
 * samples, which become an AudioClip. Load and Parse are the logging entry points; both go through
 * Decode, which reports failure only through its `error` string.
 */
#include "platform/audio/VorbisReader.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"

// The decoder is compiled in here (Debian ships it as a header), so the browser build needs
// no library; its own code is not held to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wduplicated-branches"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wpragmas"
#undef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop
// The decoder leaves one-letter macros behind.
#undef L
#undef C
#undef R

namespace platform::audio {

std::shared_ptr<AudioClip> VorbisReader::Load(const std::string& filePath, const std::string& clipName) {
  std::string error;
  auto clip = Decode(filePath, clipName, error);
  if (!clip) core::Log::Error(error);
  return clip;
}

// Reads the file and hands its bytes to the overload below, with the path as the name used in
// messages. `error` is written only on failure, so callers should test the returned pointer.
std::shared_ptr<AudioClip> VorbisReader::Decode(const std::string& filePath, const std::string& clipName,
                                                std::string& error) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    error = "VorbisReader: cannot open \"" + filePath + "\"";
    return nullptr;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, clipName, filePath, error);
}

std::shared_ptr<AudioClip> VorbisReader::Parse(std::span<const uint8_t> bytes, const std::string& clipName,
                                               const std::string& source) {
  std::string error;
  auto clip = Decode(bytes, clipName, source, error);
  if (!clip) core::Log::Error(error);
  return clip;
}

std::shared_ptr<AudioClip> VorbisReader::Decode(std::span<const uint8_t> bytes, const std::string& clipName,
                                                const std::string& source, std::string& error) {
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = "VorbisReader: \"" + source + "\" is empty or too large";
    return nullptr;
  }
  int channels = 0, rate = 0;
  short* output = nullptr;
  // Gives the number of frames per channel, or a negative value on failure, and allocates `output`
  // with malloc.
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
  // A stream that decodes to zero frames is refused too, as is one with more than two channels.
  // `output` may be set or still null here, and free accepts both.
  if (frames <= 0 || !output || (channels != 1 && channels != 2) || rate <= 0) {
    std::free(output);
    error = "VorbisReader: \"" + source + "\" is not a mono or stereo Ogg Vorbis file";
    return nullptr;
  }
  // A frame holds one value per channel: 1000 stereo frames make 2000 samples. The copy lets the
  // decoder's block be freed at once.
  std::vector<int16_t> samples(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(output);
  return AudioClip::FromSamples(clipName, std::move(samples), channels, rate);
}

}  // namespace platform::audio
