/*
 * Callers leave texts in two maps guarded by one mutex, and the worker loop takes out one entry at
 * a time and hands it to Storage with the mutex released. What goes wrong there is queued as a
 * message and as a flag: the next caller logs the messages, and Flush returns the flag and clears
 * it.
 */
#include "platform/storage/BackgroundTextWriter.h"

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace platform::storage {

BackgroundTextWriter::BackgroundTextWriter(Storage& storage) : storage_(storage), worker([this] { Run(); }) {}

BackgroundTextWriter::~BackgroundTextWriter() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  // Joined before the report, so problems from the last writes are logged too.
  worker.join();
  ReportProblems();
}

bool BackgroundTextWriter::Write(const std::filesystem::path& relative, std::string text) {
  {
    std::lock_guard lock(mutex);
    auto [it, inserted] = pending.try_emplace(relative);
    // try_emplace leaves an existing entry alone, so not inserted means an older text was still
    // waiting and is now overwritten.
    if (!inserted) ++replaced;
    it->second = std::move(text);
  }
  wake.notify_one();
  ReportProblems();
  // True means only that the text was queued; a failed write shows in the result of Flush.
  return true;
}

bool BackgroundTextWriter::Append(const std::filesystem::path& relative, std::string text) {
  {
    std::lock_guard lock(mutex);
    // After a failed append a file takes nothing more: a line after a torn one would be lost.
    if (refused.count(relative)) return false;
    appending[relative] += text;
  }
  wake.notify_one();
  ReportProblems();
  return true;
}

bool BackgroundTextWriter::Flush() {
  {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return pending.empty() && appending.empty() && !busy; });
  }
  ReportProblems();
  std::lock_guard lock(mutex);
  const bool ok = !failedSinceFlush;
  failedSinceFlush = false;
  return ok;
}

long BackgroundTextWriter::writesDone() const {
  std::lock_guard lock(mutex);
  return writes;
}

long BackgroundTextWriter::textsReplaced() const {
  std::lock_guard lock(mutex);
  return replaced;
}

void BackgroundTextWriter::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !pending.empty() || !appending.empty(); });
    // Stopping still writes what is waiting: a clean quit loses nothing.
    if (pending.empty() && appending.empty()) return;
    const bool whole = !pending.empty();
    // Extracting moves the entry out of the map, so its text can be used unlocked without a copy,
    // and a newer text for the same file starts a fresh entry.
    auto node = whole ? pending.extract(pending.begin()) : appending.extract(appending.begin());
    // Without this flag Flush would see two empty maps and return while the last write is still
    // running.
    busy = true;
    lock.unlock();
    Storage::WriteProblems found;
    const bool ok = whole ? storage_.WriteText(node.key(), node.mapped(), found)
                          : storage_.AppendText(node.key(), node.mapped(), found.error);
    lock.lock();
    busy = false;
    ++writes;
    if (!ok) failedSinceFlush = true;
    if (!ok && !whole) {
      refused.insert(node.key());
      // Drops text queued while the failing append ran; Append checks refused under the same
      // mutex, so no more can follow.
      appending.erase(node.key());
      found.error += "; what is added to it later in this run is dropped";
    }
    if (!found.warning.empty()) problems.push_back({false, std::move(found.warning)});
    if (!found.error.empty()) problems.push_back({true, std::move(found.error)});
    if (pending.empty() && appending.empty()) idle.notify_all();
  }
}

bool BackgroundTextWriter::ReportProblems() {
  std::vector<Problem> found;
  {
    std::lock_guard lock(mutex);
    // Swapped out under the lock, so logging does not hold up the worker.
    found.swap(problems);
  }
  bool ok = true;
  for (const Problem& p : found) {
    if (p.error) {
      core::Log::Error(p.message);
      ok = false;
    } else {
      core::Log::Warning(p.message);
    }
  }
  return ok;
}

}  // namespace platform::storage
