// A TextWriter that does the atomic write, with its two fsyncs, on a worker thread, so that a
// save never stalls a frame. At most one write is in flight; texts handed over meanwhile wait,
// one per file, the newest replacing an older one, so the newest text is always the one that
// lands. Appended text waits per file in the order it came and is added in one write (one
// flush to disk for many lines). The worker logs nothing: what went wrong is logged on the
// caller's thread, at the next Write, Append or Flush. Destroying it writes what is waiting
// first.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/TextWriter.h"

namespace platform::storage {

class Storage;

class BackgroundTextWriter : public TextWriter {
 public:
  explicit BackgroundTextWriter(Storage& storage);
  ~BackgroundTextWriter() override;
  BackgroundTextWriter(const BackgroundTextWriter&) = delete;
  BackgroundTextWriter& operator=(const BackgroundTextWriter&) = delete;

  bool Write(const std::filesystem::path& relative, std::string text) override;
  bool Append(const std::filesystem::path& relative, std::string text) override;
  bool Flush() override;

  // Writes (whole texts and appends) done by the worker so far, and texts replaced before they
  // were written.
  long writesDone() const;
  long textsReplaced() const;

 private:
  struct Problem {
    bool error;
    std::string message;
  };
  void Run();
  // Logs, on the caller's thread, what the worker ran into; true when no write failed.
  bool ReportProblems();

  Storage& storage_;
  mutable std::mutex mutex;
  std::condition_variable wake, idle;
  std::map<std::filesystem::path, std::string> pending;
  std::map<std::filesystem::path, std::string> appending;  // text for the files' ends
  std::set<std::filesystem::path> refused;                 // files an append to failed
  bool busy = false;
  bool stopping = false;
  bool failedSinceFlush = false;
  long writes = 0, replaced = 0;
  std::vector<Problem> problems;
  std::thread worker;  // last: started once everything above is there
};

}  // namespace platform::storage
