/*
 * Streams 16-bit samples to disk behind a header of fixed size, which Close rewrites in place once
 * the length is known.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"

namespace platform::audio {

namespace {

// Writes the low `bytes` bytes, lowest first, whatever the machine's byte order: 44100 (0xAC44) in
// 2 bytes gives 44 AC.
void PutLe(std::FILE* f, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFFu), f);
}

}  // namespace

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int channels, int frequency) {
  Close();
  file = std::fopen(path.c_str(), "wb");
  if (!file) {
    core::Log::Error("WavWriter: cannot create \"" + path + "\"");
    return false;
  }
  path_ = path;
  channels_ = channels;
  frequency_ = frequency;
  samples_ = 0;
  WriteHeader(0);
  return true;
}

// Always 44 bytes, so the rewrite never touches samples. The 36 is what follows the first size
// field before the data. Stereo at 44100 Hz gives a block of 4 bytes and 176400 bytes per second.
void WavWriter::WriteHeader(uint32_t dataBytes) {
  const uint32_t blockAlign = static_cast<uint32_t>(channels_) * 2u;
  std::fputs("RIFF", file);
  PutLe(file, 36u + dataBytes, 4);
  std::fputs("WAVEfmt ", file);
  PutLe(file, 16, 4);
  PutLe(file, 1, 2);  // PCM
  PutLe(file, static_cast<uint32_t>(channels_), 2);
  PutLe(file, static_cast<uint32_t>(frequency_), 4);
  PutLe(file, static_cast<uint32_t>(frequency_) * blockAlign, 4);
  PutLe(file, blockAlign, 2);
  PutLe(file, 16, 2);
  std::fputs("data", file);
  PutLe(file, dataBytes, 4);
}

void WavWriter::Write(const int16_t* samples, size_t count) {
  if (!file || count == 0) return;
  for (size_t i = 0; i < count; ++i) PutLe(file, static_cast<uint16_t>(samples[i]), 2);
  samples_ += count;
}

// Does nothing when no file is open, so repeated calls are harmless. The limit stays 64 below the
// 32-bit maximum so that adding 36 in the header cannot wrap.
void WavWriter::Close() {
  if (!file) return;
  // A WAV file counts its bytes in 32 bits; a longer recording keeps its first 4 GiB readable.
  const uint64_t bytes = std::min<uint64_t>(samples_ * 2u, std::numeric_limits<uint32_t>::max() - 64u);
  std::fflush(file);
  if (std::fseek(file, 0, SEEK_SET) == 0) WriteHeader(static_cast<uint32_t>(bytes));
  if (std::fclose(file) != 0) core::Log::Error("WavWriter: cannot finish \"" + path_ + "\"");
  file = nullptr;
}

}  // namespace platform::audio
