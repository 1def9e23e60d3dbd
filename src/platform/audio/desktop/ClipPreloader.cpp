/*
 * Decodes Vorbis clips ahead of use on one background thread and hands each result over once.
 * Start queues files and launches a worker if none is busy; the worker puts each result, with any
 * error text, into a map that Take empties. One mutex guards this shared state and is released
 * while a clip decodes.
 */
#include "platform/audio/ClipPreloader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/audio/VorbisReader.h"

namespace platform::audio {

struct ClipPreloader::State {
  std::mutex mutex;
  std::condition_variable decoded;
  std::deque<File> queue;
  std::string current;  // the path being decoded, empty between clips
  std::unordered_map<std::string, Decoded> done;
  bool stopping = false;
  std::thread worker;

  void Run() {
    std::unique_lock lock(mutex);
    while (!stopping && !queue.empty()) {
      File next = std::move(queue.front());
      queue.pop_front();
      current = next.path;
      lock.unlock();
      Decoded result;
      result.clip = VorbisReader::Decode(next.file, next.path, result.error);
      lock.lock();
      // The lock stays held from here through the loop test, so Start finds either a busy worker
      // or one that will take nothing more.
      done[next.path] = std::move(result);
      current.clear();
      decoded.notify_all();
    }
  }
};

ClipPreloader::ClipPreloader() : state(std::make_unique<State>()) {}

ClipPreloader::~ClipPreloader() {
  {
    std::lock_guard lock(state->mutex);
    state->stopping = true;
  }
  // Waits for the clip being decoded; those still queued are dropped.
  if (state->worker.joinable()) state->worker.join();
}

void ClipPreloader::Start(std::vector<File> files) {
  std::unique_lock lock(state->mutex);
  const bool idle = state->queue.empty() && state->current.empty();
  for (File& f : files) state->queue.push_back(std::move(f));
  if (!idle || state->queue.empty()) return;
  // The last worker has run out of work and is ending (or never ran): a new one takes over.
  lock.unlock();
  if (state->worker.joinable()) state->worker.join();
  state->worker = std::thread([s = state.get()] { s->Run(); });
}

std::optional<ClipPreloader::Decoded> ClipPreloader::Take(const std::string& path) {
  std::unique_lock lock(state->mutex);
  state->decoded.wait(lock, [&] { return state->current != path; });
  if (auto it = state->done.find(path); it != state->done.end()) {
    Decoded result = std::move(it->second);
    state->done.erase(it);
    return result;
  }
  // Not decoded yet: the first queued entry goes, so the worker does not decode it after the
  // caller was told there is none.
  for (auto it = state->queue.begin(); it != state->queue.end(); ++it)
    if (it->path == path) {
      state->queue.erase(it);
      break;
    }
  return std::nullopt;
}

}  // namespace platform::audio
