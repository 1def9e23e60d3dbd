// Reads a whole file, but only one that can be a game file: a regular file (a symbolic link
// is followed and its target judged) no larger than a cap the caller chooses. A FIFO is never
// opened, so a reader cannot block on it, and a device such as /dev/zero is never read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::storage {

struct FileText {
  std::optional<std::string> text;  // the whole content when the file was read
  bool missing = false;             // nothing there (not an error for a file that is optional)
  std::string error;                // why the file was refused or could not be read
};

// The content of `path` when it is a regular file of at most `maxBytes` bytes. Otherwise no
// text, and either `missing` or an `error` that says what the file is ("a FIFO, not a regular
// file", "larger than 4194304 bytes", the system's reason).
FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform::storage
