// A TextWriter that writes each text at once, on the caller's thread: for builds without
// threads (the browser), and where a test wants the file on disk when Write returns.
#pragma once

#include "platform/storage/TextWriter.h"

namespace platform::storage {

class Storage;

class DirectTextWriter : public TextWriter {
 public:
  explicit DirectTextWriter(Storage& storage) : storage_(storage) {}
  bool Write(const std::filesystem::path& relative, std::string text) override;
  bool Append(const std::filesystem::path& relative, std::string text) override;
  bool Flush() override;

 private:
  Storage& storage_;
  bool failed = false;
};

}  // namespace platform::storage
