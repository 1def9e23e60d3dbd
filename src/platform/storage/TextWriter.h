// Where the game hands whole new texts of files it replaces often (the save), and lines of
// files it only adds to (the analytics log): each Write replaces the file atomically, as
// Storage::WriteText does, each Append adds at the end, as Storage::AppendText does. A writer
// may write later, on a thread of its own (BackgroundTextWriter), or at once
// (DirectTextWriter, for a build without threads); Flush waits until everything handed over
// is on disk.
#pragma once

#include <filesystem>
#include <string>

namespace platform::storage {

class TextWriter {
 public:
  virtual ~TextWriter() = default;
  // The file's whole new text. A later text for the same file replaces one not yet written.
  // False when the write failed (logged); a writer that writes later says true, and reports
  // its failures when they happen and from Flush.
  virtual bool Write(const std::filesystem::path& relative, std::string text) = 0;
  // Text for the end of the file, in the order handed over; none is dropped (a writer that
  // writes later adds all that waits for a file in one write). False as for Write.
  virtual bool Append(const std::filesystem::path& relative, std::string text) = 0;
  // Returns once every text handed over is written; false when one of them failed since the
  // last Flush.
  virtual bool Flush() = 0;
};

}  // namespace platform::storage
