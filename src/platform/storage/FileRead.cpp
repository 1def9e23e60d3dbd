#include "platform/storage/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform::storage {
namespace {
std::string NotRegular(mode_t mode) {
  const char* kind = S_ISDIR(mode)    ? "a folder"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "something else";
  return std::string(kind) + ", not a regular file";
}

std::string TooLarge(std::size_t maxBytes) { return "larger than the " + std::to_string(maxBytes) + " bytes allowed"; }
}  // namespace

FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileText result;
  // stat follows a symbolic link, so a link to a device is judged by the device.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT)
      result.missing = true;
    else
      result.error = std::strerror(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = NotRegular(info.st_mode);
    return result;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result.error = TooLarge(maxBytes);
    return result;
  }
  // Should the file be swapped for a FIFO after the check, a non-blocking open still returns
  // at once; what was opened is checked again below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT)
      result.missing = true;
    else
      result.error = std::strerror(errno);
    return result;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = S_ISREG(info.st_mode) ? std::strerror(errno) : NotRegular(info.st_mode);
    ::close(fd);
    return result;
  }
  // At most one byte past the cap: enough to tell that a file grew beyond it meanwhile.
  const std::size_t limit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
  std::string text;
  text.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes));
  char buffer[16384];
  for (;;) {
    const std::size_t want = std::min(sizeof buffer, limit - text.size());
    if (want == 0) break;
    const ssize_t got = ::read(fd, buffer, want);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = std::strerror(errno);
      ::close(fd);
      return result;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (text.size() > maxBytes) {
    result.error = TooLarge(maxBytes);
    return result;
  }
  result.text = std::move(text);
  return result;
}

}  // namespace platform::storage
