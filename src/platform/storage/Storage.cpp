/*
 * Resolves relative paths under one data folder and reads, replaces, appends to and repairs text
 * files there with POSIX calls. A whole text goes to a temporary file that is flushed and then
 * renamed over the target, so the target's name leads to the old content or the new. Appended text
 * goes straight into the file, so a crash can leave a partial last line, which CutTornLastLine
 * removes. The overloads with a problem argument hand their messages back instead of logging them,
 * which suits a worker thread; the shorter overloads wrap them and log.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/StoreSync.h"

namespace platform::storage {
namespace fs = std::filesystem;
using platform::core::Log;

namespace {
void LogFailure(std::string_view what, const fs::path& path, int error) {
  Log::Error("Storage -> " + std::string(what) + ": " + path.string() + ": " + std::strerror(error));
}

// Writes all of `text`, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part: with 10 bytes left and 4 written, the next round starts 4 bytes
    // further on with 6 left.
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable: without it a power loss may bring back the old entry.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
}  // namespace

Storage::Storage(fs::path dataFolder) {
  if (dataFolder.empty()) dataFolder = DefaultDataFolder();
  std::error_code ec;
  // Made absolute once, so a later change of the working folder does not move the data. If that
  // fails, the folder is kept as given.
  fs::path absolute = fs::absolute(dataFolder, ec);
  dataFolder_ = (ec ? dataFolder : absolute).lexically_normal();
}

fs::path Storage::DefaultDataFolder() {
  // Relative XDG paths are to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / GameFolderName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / GameFolderName;
  }
  Log::Warning("Storage -> Neither XDG_DATA_HOME nor HOME is set, using the working folder");
  // Relative here; the constructor makes it absolute.
  return fs::path(GameFolderName);
}

fs::path Storage::FullPath(const fs::path& relative) const {
  // Joining an absolute path would discard dataFolder_ altogether, so it is refused. The empty
  // result is the sign of failure that callers test for.
  if (relative.is_absolute()) {
    Log::Error("Storage -> Expected a path inside the data folder, got: " + relative.string());
    return {};
  }
  return relative.empty() ? dataFolder_ : dataFolder_ / relative;
}

bool Storage::CreateFolder(const fs::path& relative) const {
  const fs::path folder = FullPath(relative);
  if (folder.empty()) return false;
  std::error_code ec;
  // The return value is also false when the folder already exists, so success is judged by the
  // error code and by looking at the folder.
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    Log::Error("Storage -> Can't create folder: " + folder.string() + (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool Storage::Exists(const fs::path& relative) const {
  const fs::path path = FullPath(relative);
  std::error_code ec;
  // An error while looking counts as not existing.
  return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> Storage::ReadText(const fs::path& relative, std::size_t maxBytes) const {
  const fs::path path = FullPath(relative);
  if (path.empty()) return std::nullopt;
  FileText file = ReadRegularFile(path, maxBytes);
  // A missing file gives no text and no log line; a file that was refused or failed to read gives
  // no text and an error.
  if (!file.text && !file.missing) Log::Error("Storage -> Can't read file: " + path.string() + ": " + file.error);
  return std::move(file.text);
}

bool Storage::WriteText(const fs::path& relative, std::string_view text) {
  WriteProblems problems;
  const bool ok = WriteText(relative, text, problems);
  // A warning can come with a true result: the text was written, but its folder was not flushed.
  if (!problems.warning.empty()) Log::Warning(problems.warning);
  if (!problems.error.empty()) Log::Error(problems.error);
  return ok;
}

// Gives the full path of a file about to be written and creates its parent folders on the way. An
// empty result means the write must not go on.
fs::path Storage::TargetOf(const fs::path& relative, std::string& problem) const {
  if (relative.is_absolute()) {
    problem = "Storage -> Expected a path inside the data folder, got: " + relative.string();
    return {};
  }
  const fs::path target = dataFolder_ / relative;
  // An empty path, or one ending in a slash such as "saves/", names no file.
  if (!target.has_filename()) return {};
  const fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    problem = "Storage -> Can't create folder: " + folder.string() + (ec ? ": " + ec.message() : "");
    return {};
  }
  return target;
}

bool Storage::WriteText(const fs::path& relative, std::string_view text, WriteProblems& problems) {
  problems = {};
  std::string& problem = problems.error;
  auto failure = [&](std::string_view what, const fs::path& path, int error) {
    problem = "Storage -> " + std::string(what) + ": " + path.string() + ": " + std::strerror(error);
    return false;
  };
  const fs::path target = TargetOf(relative, problem);
  if (target.empty()) return false;
  const fs::path folder = target.parent_path();

  // One fixed temporary name per target: a write cut by a crash leaves at most one stray
  // file, which the next write of the same target truncates and reuses.
  fs::path temp = target;
  // "save.json" becomes "save.json.tmp" in the same folder, because rename cannot move a file
  // across file systems.
  temp += ".tmp";
  // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link, instead of
  // truncating the file it points to.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return failure("Can't create file", temp, errno);
  auto fail = [&](std::string_view what) {
    // Saved first, because close and unlink can overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return failure(what, temp, error);
  };
  // A simulated crash keeps the temporary file on disk but must not leak the descriptor.
  auto crash = [&] {
    ::close(fd);
    return false;
  };
  if (Stop(WriteStep::TempCreated)) return crash();
  if (!WriteAll(fd, text)) return fail("Can't write file");
  if (Stop(WriteStep::TempWritten)) return crash();
  // Must come before the rename: otherwise a power loss could leave the target's name on content
  // that never reached the disk.
  if (::fsync(fd) != 0) return fail("Can't flush file");
  // close can still report a write error. It is not left to fail, which would close the descriptor
  // a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return failure("Can't close file", temp, error);
  }
  if (Stop(WriteStep::TempFlushed)) return false;
  // Replaces the old file in one step; until here the target has not been touched.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return failure("Can't replace file", target, error);
  }
  // From here on a false result no longer means that the old text is still in place.
  if (Stop(WriteStep::Renamed)) return false;
  // The new content is in place; a failed folder flush only weakens durability: a warning.
  if (!SyncFolder(folder))
    problems.warning = "Storage -> Can't flush folder: " + folder.string() + ": " + std::strerror(errno);
  StoreSync::AfterWrite();
  if (Stop(WriteStep::FolderFlushed)) return false;
  return true;
}

bool Storage::AppendText(const fs::path& relative, std::string_view text) {
  std::string error;
  const bool ok = AppendText(relative, text, error);
  if (!error.empty()) Log::Error(error);
  return ok;
}

bool Storage::AppendText(const fs::path& relative, std::string_view text, std::string& error) {
  error.clear();
  auto failure = [&](std::string_view what, const fs::path& path, int code) {
    error = "Storage -> " + std::string(what) + ": " + path.string() + ": " + std::strerror(code);
    return false;
  };
  const fs::path target = TargetOf(relative, error);
  if (target.empty()) return false;
  // O_NONBLOCK: opening a FIFO put there in place of the file fails instead of waiting.
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return failure("Can't open file for appending", target, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = "Storage -> Can't append to " + target.string() + ": not a regular file";
    return false;
  }
  // Unlike the failure path of WriteText, this removes nothing: the earlier content stays, and
  // part of the new text may stay behind it.
  auto fail = [&](std::string_view what) {
    const int code = errno;
    ::close(fd);
    return failure(what, target, code);
  };
  auto crash = [&] {
    ::close(fd);
    return false;
  };
  if (Stop(AppendStep::Opened)) return crash();
  // With a fault point set, the text goes out in two parts so that a stop between them leaves a
  // torn line: 7 bytes are written as 3 and then 4.
  if (appendFaultPoint_) {
    const size_t half = text.size() / 2;
    if (!WriteAll(fd, text.substr(0, half))) return fail("Can't append to file");
    if (Stop(AppendStep::HalfWritten)) return crash();
    if (!WriteAll(fd, text.substr(half))) return fail("Can't append to file");
  } else if (!WriteAll(fd, text)) {
    return fail("Can't append to file");
  }
  if (Stop(AppendStep::Written)) return crash();
  // fdatasync flushes the data and the new file size, which reading the text back needs, but may
  // skip timestamps.
  if (::fdatasync(fd) != 0) return fail("Can't flush file");
  if (::close(fd) != 0) return failure("Can't close file", target, errno);
  StoreSync::AfterWrite();
  if (Stop(AppendStep::Flushed)) return false;
  return true;
}

// Returns the number of bytes cut, 0 when the file is missing, empty or ends in a newline, and no
// value on failure.
std::optional<std::size_t> Storage::CutTornLastLine(const fs::path& relative) {
  const fs::path path = FullPath(relative);
  if (path.empty()) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return 0;
    LogFailure("Can't open file", path, errno);
    return std::nullopt;
  }
  auto fail = [&](std::string_view what) -> std::optional<std::size_t> {
    const int error = errno;
    ::close(fd);
    LogFailure(what, path, error);
    return std::nullopt;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail("Can't inspect file");
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    Log::Error("Storage -> Can't cut " + path.string() + ": not a regular file");
    return std::nullopt;
  }
  // Read backwards from the end in blocks: the file may have grown large over many runs.
  const off_t size = info.st_size;
  off_t keep = 0;  // bytes up to and including the last newline
  char block[4096];
  for (off_t end = size; end > 0;) {
    // A file of 10000 bytes is read as 5904 to 10000, then 1808 to 5904, then 0 to 1808, stopping
    // at the first block that holds a newline.
    const off_t start = end > static_cast<off_t>(sizeof block) ? end - static_cast<off_t>(sizeof block) : 0;
    const ssize_t got = ::pread(fd, block, static_cast<size_t>(end - start), start);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail("Can't read file");
    }
    if (got != end - start) {
      // A short read sets no errno, and fail takes its reason from there.
      errno = EIO;
      return fail("Can't read file");
    }
    // Only the block at the file's end can show that the last line is complete; then nothing is
    // cut.
    if (end == size && got > 0 && block[got - 1] == '\n') {
      ::close(fd);
      return 0;
    }
    const void* newline = ::memrchr(block, '\n', static_cast<size_t>(got));
    if (newline) {
      // For "ab\ncd" the newline is at offset 2, so keep is 3 and 2 bytes are cut. Without any
      // newline keep stays 0 and the whole file is emptied.
      keep = start + (static_cast<const char*>(newline) - block) + 1;
      break;
    }
    end = start;
  }
  // Only an empty file gets here with both at 0, since one ending in a newline has already
  // returned.
  if (keep == size) {
    ::close(fd);
    return 0;
  }
  if (::ftruncate(fd, keep) != 0) return fail("Can't cut file");
  if (::fsync(fd) != 0) return fail("Can't flush file");
  ::close(fd);
  StoreSync::AfterWrite();
  return static_cast<std::size_t>(size - keep);
}

// Stores the text beside the original under the first free name and returns that relative path.
// For "prefs.json" and ".unreadable" the names tried are "prefs.json.unreadable",
// "prefs.json.unreadable.1" and so on up to ".999".
std::optional<std::filesystem::path> Storage::KeepCopy(const std::filesystem::path& relative, std::string_view text,
                                                       std::string_view suffix) {
  // Far more copies than a player will ever have; the bound only stops a folder full of them.
  constexpr int maxCopies = 1000;
  for (int n = 0; n < maxCopies; ++n) {
    std::filesystem::path copy = relative;
    std::string ending(suffix);
    if (n > 0) {
      ending += '.';
      ending += std::to_string(n);
    }
    copy += ending;
    // Earlier copies are passed over, because WriteText would replace them.
    if (Exists(copy)) continue;
    // WriteText logged why when it fails.
    if (!WriteText(copy, text)) return std::nullopt;
    return copy;
  }
  core::Log::Error("Storage -> No free name for another copy of " + FullPath(relative).string() + std::string(suffix));
  return std::nullopt;
}

}  // namespace platform::storage
