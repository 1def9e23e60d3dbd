// Decodes Ogg Vorbis clips ahead of their first use, on a worker thread where the platform
// has threads (the desktop): decoding a 40-second music track takes tens of milliseconds, a
// stall the first time it starts. In the browser build nothing is decoded ahead and clips
// are read on first use as before.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class ClipPreloader {
 public:
  struct File {
    std::string path;  // the clip's resource path
    std::string file;  // the file it is read from
  };
  struct Decoded {
    std::shared_ptr<AudioClip> clip;  // null when the file could not be read
    std::string error;                // what to log then
  };

  ClipPreloader();
  // Waits for the clip being decoded; the rest of the queue is dropped.
  ~ClipPreloader();
  ClipPreloader(const ClipPreloader&) = delete;
  ClipPreloader& operator=(const ClipPreloader&) = delete;

  // Decodes the files in this order, after any asked for before.
  void Start(std::vector<File> files);
  // The decoded clip of a path, waiting for it while it is being decoded. Empty when the path
  // was never queued, was taken already, or is still waiting in the queue: it is dropped from
  // the queue then, for the caller to read at once itself.
  std::optional<Decoded> Take(const std::string& path);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace platform::audio
