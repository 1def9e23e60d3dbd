// Puts in place the things a hostile folder or a damaged phone may hold where a game file
// should be: a FIFO (a reader that opens it waits for a writer for ever), a folder, a link
// to /dev/zero (endless) and a file larger than a reader's cap (sparse, so it costs no disk).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace test_support {

enum class OddFile { Fifo, Folder, LinkToDevice, TooLarge };

inline const char* NameOf(OddFile kind) {
  switch (kind) {
    case OddFile::Fifo:
      return "FIFO";
    case OddFile::Folder:
      return "folder";
    case OddFile::LinkToDevice:
      return "link to /dev/zero";
    case OddFile::TooLarge:
      return "too large";
  }
  return "?";
}

// What the refusal of each kind says.
inline const char* RefusalOf(OddFile kind) {
  switch (kind) {
    case OddFile::Fifo:
      return "a FIFO, not a regular file";
    case OddFile::Folder:
      return "a folder, not a regular file";
    case OddFile::LinkToDevice:
      return "a character device, not a regular file";
    case OddFile::TooLarge:
      return "larger than the";
  }
  return "?";
}

inline constexpr OddFile AllOddFiles[] = {OddFile::Fifo, OddFile::Folder, OddFile::LinkToDevice, OddFile::TooLarge};

// Replaces whatever is at `path` with an odd file; a TooLarge one is `capBytes` + 1 bytes long.
inline bool MakeOddFile(const std::filesystem::path& path, OddFile kind, std::uintmax_t capBytes) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path.parent_path(), ec);
  switch (kind) {
    case OddFile::Fifo:
      return ::mkfifo(path.c_str(), 0644) == 0;
    case OddFile::Folder:
      return std::filesystem::create_directory(path, ec);
    case OddFile::LinkToDevice:
      std::filesystem::create_symlink("/dev/zero", path, ec);
      return !ec;
    case OddFile::TooLarge:
      std::ofstream(path) << "{}";
      std::filesystem::resize_file(path, capBytes + 1, ec);
      return !ec;
  }
  return false;
}

}  // namespace test_support
