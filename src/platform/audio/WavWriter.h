// Writes 16-bit PCM to a WAV file as it comes: the header is written first with zero sizes
// and filled in on Close (or destruction), so a run that stops early still leaves a file
// that most players read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform::audio {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False (logged) when the file cannot be created.
  bool Open(const std::string& path, int channels, int frequency);
  void Write(const int16_t* samples, size_t count);
  void Close();
  bool isOpen() const { return file != nullptr; }
  // Sample frames written so far.
  uint64_t frames() const { return channels_ > 0 ? samples_ / static_cast<uint64_t>(channels_) : 0; }

 private:
  void WriteHeader(uint32_t dataBytes);

  std::FILE* file = nullptr;
  std::string path_;
  int channels_ = 0;
  int frequency_ = 0;
  uint64_t samples_ = 0;
};

}  // namespace platform::audio
