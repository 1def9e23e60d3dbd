// The game's persistent data folder and whole-file text access inside it.
// Every path given to it is relative to the data folder; every write is atomic (a temporary
// file beside the target, flushed to disk, then renamed over it), so a crash or power loss
// leaves either the old or the new file, never a cut one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// The steps of an atomic write, in order; a fault point may stop the write after any of them.
enum class WriteStep { TempCreated, TempWritten, TempFlushed, Renamed, FolderFlushed };
// The steps of an append, in order. Under an append fault point the text goes out in two
// halves, so that a simulated crash can cut it in the middle as a power loss can.
enum class AppendStep { Opened, HalfWritten, Written, Flushed };

class Storage {
 public:
  // Folder name under the user's data home when no folder is given.
  static constexpr std::string_view GameFolderName = "states-defence";

  // An empty folder means the default one (see DefaultDataFolder). The folder is created on
  // demand, at the first write or CreateFolder.
  explicit Storage(std::filesystem::path dataFolder = {});

  // $XDG_DATA_HOME/<game>, else ~/.local/share/<game>, else <game> in the working folder.
  static std::filesystem::path DefaultDataFolder();

  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  // The data folder joined with a relative path; empty (and logged) for an absolute one.
  std::filesystem::path FullPath(const std::filesystem::path& relative) const;

  // Creates a folder (the data folder itself when empty) and its parents.
  bool CreateFolder(const std::filesystem::path& relative = {}) const;
  bool Exists(const std::filesystem::path& relative) const;

  // Files the game keeps here are small; one larger than this is refused.
  static constexpr std::size_t MaxTextBytes = 4 * 1024 * 1024;

  // The whole file; none when it does not exist or cannot be read (the latter is logged).
  // What is not a regular file (a FIFO, a folder, a link to a device) or is larger than
  // `maxBytes` is refused with an error naming it, without blocking.
  std::optional<std::string> ReadText(const std::filesystem::path& relative, std::size_t maxBytes = MaxTextBytes) const;
  // Replaces the file's content atomically, creating missing folders. False (logged) on failure,
  // in which case the previous content is untouched.
  bool WriteText(const std::filesystem::path& relative, std::string_view text);
  // The same, logging nothing (for a writer on another thread): what it would have logged is
  // left in `problems` instead.
  struct WriteProblems {
    std::string error;    // why the write failed
    std::string warning;  // the new text is in place but the folder could not be flushed
  };
  bool WriteText(const std::filesystem::path& relative, std::string_view text, WriteProblems& problems);

  // Adds `text` at the end of the file (created, with its folders, when missing) in one write,
  // then flushes it to disk. What is there already is never rewritten, so a crash can cut at
  // most the text being added. False (logged) on failure; what is not a regular file is refused.
  bool AppendText(const std::filesystem::path& relative, std::string_view text);
  // The same, logging nothing (for a writer on another thread): why it failed is left in `error`.
  bool AppendText(const std::filesystem::path& relative, std::string_view text, std::string& error);
  // Cuts a file that does not end in a newline back to just after its last one (to nothing
  // when it has none): the torn end of an append a crash stopped. The number of bytes cut, 0
  // for a missing or empty file or one that ends well; none (logged) when it can't be cut.
  std::optional<std::size_t> CutTornLastLine(const std::filesystem::path& relative);

  // Keeps `text` as a copy beside a file the game cannot use, under `relative` + `suffix`, or
  // + `suffix` + ".1", ".2"... so that no earlier copy is ever overwritten. The copy's path, or
  // none (logged) when it could not be written.
  std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& relative, std::string_view text,
                                                std::string_view suffix);

  // Test hook that simulates a crash: called after each step of a write, returning true stops
  // the write right there (nothing is cleaned up, as after a real crash) and WriteText is false.
  using FaultPoint = std::function<bool(WriteStep)>;
  void SetFaultPoint(FaultPoint faultPoint) { faultPoint_ = std::move(faultPoint); }
  // The same for appends: returning true after a step stops AppendText there (false).
  using AppendFaultPoint = std::function<bool(AppendStep)>;
  void SetAppendFaultPoint(AppendFaultPoint faultPoint) { appendFaultPoint_ = std::move(faultPoint); }

 private:
  // The file's full path with its folders made, or empty with why in `problem` (logging nothing).
  std::filesystem::path TargetOf(const std::filesystem::path& relative, std::string& problem) const;
  bool Stop(WriteStep step) const { return faultPoint_ && faultPoint_(step); }
  bool Stop(AppendStep step) const { return appendFaultPoint_ && appendFaultPoint_(step); }

  std::filesystem::path dataFolder_;
  FaultPoint faultPoint_;
  AppendFaultPoint appendFaultPoint_;
};

}  // namespace platform::storage
