/*
 * Load reads a file within a size cap and passes its bytes to Parse, which walks the RIFF chunks.
 * The format chunk must come before the data chunk; the first data chunk is converted to 16-bit
 * samples and ends the walk. Failures go through Fail, which logs the source and reason and
 * returns null.
 */
#include "platform/audio/WavReader.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"

namespace platform::audio {
namespace {

// WAV numbers are little-endian; building them from bytes works on any host and at unaligned
// addresses.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) {
  return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

std::shared_ptr<AudioClip> Fail(const std::string& source, const char* reason) {
  core::Log::Error("WavReader: " + source + ": " + reason);
  return nullptr;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

std::shared_ptr<AudioClip> WavReader::Load(const std::string& filePath, const std::string& clipName) {
  // The longest music track is a few megabytes; a cap keeps a wrong file from filling memory.
  constexpr std::size_t MaxClipBytes = 64u << 20;
  storage::FileText file = storage::ReadRegularFile(filePath, MaxClipBytes);
  if (!file.text) return Fail(filePath, file.missing ? "no such file" : file.error.c_str());
  const std::string& text = *file.text;
  return Parse(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), clipName, filePath);
}

std::shared_ptr<AudioClip> WavReader::Parse(std::span<const uint8_t> bytes, const std::string& clipName,
                                            const std::string& source) {
  // The header is 12 bytes: \"RIFF\", a size and \"WAVE\". The size isn't checked, as the chunk
  // walk goes by the bytes present.
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
    return Fail(source, "not a RIFF/WAVE file");

  bool haveFormat = false;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  size_t pos = 12;
  // A chunk header takes 8 bytes; fewer left over at the end are ignored.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    const uint32_t size = U32(chunk + 4);
    const size_t bodyStart = pos + 8;
    const size_t available = bytes.size() - bodyStart;
    if (Tag(chunk, "fmt ")) {
      // Both the declared size and the bytes present must cover the 16 bytes read below.
      if (size < 16 || available < 16) return Fail(source, "format chunk too short");
      const uint8_t* f = chunk + 8;
      format = U16(f);
      channels = U16(f + 2);
      rate = U32(f + 4);
      bits = U16(f + 14);
      // The extensible header carries the real format code in its sub-format GUID.
      if (format == kFormatExtensible && size >= 40 && available >= 40) format = U16(f + 24);
      haveFormat = true;
    } else if (Tag(chunk, "data")) {
      if (!haveFormat) return Fail(source, "data chunk before the format chunk");
      if (format != kFormatPcm) return Fail(source, "not uncompressed PCM");
      if (channels != 1 && channels != 2) return Fail(source, "only mono and stereo are supported");
      if (bits != 8 && bits != 16) return Fail(source, "only 8-bit and 16-bit samples are supported");
      if (rate == 0) return Fail(source, "sample rate is 0");
      // Writers that stream often leave the size too large; take what is there.
      const size_t dataBytes = std::min<size_t>(size, available);
      const uint8_t* d = chunk + 8;
      std::vector<int16_t> samples;
      if (bits == 8) {
        samples.resize(dataBytes);
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (size_t i = 0; i < dataBytes; ++i) samples[i] = static_cast<int16_t>((d[i] - 128) << 8);
      } else {
        // An odd last byte is half a sample and is dropped.
        samples.resize(dataBytes / 2);
        // The cast restores the sign: 0xFFFF becomes -1. Stereo samples stay interleaved as in the
        // file.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(U16(d + 2 * i));
      }
      return AudioClip::FromSamples(clipName, std::move(samples), channels, static_cast<int>(rate));
    }
    // A chunk of 5 bytes is followed by one padding byte, so the next begins 6 bytes after this
    // body. A size beyond the end of the data ends the loop.
    pos = bodyStart + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(source, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace platform::audio
