// Clips by resource path ("Sounds/Shot" is content/Sounds/Shot.ogg, else Shot.wav). Synthesised clips are
// added under their path at start-up and win over files; files are read on first use and
// kept. A path that has neither logs one error (once per path) and gives null.
// Published to components as a world facility.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class AudioClipCache {
 public:
  explicit AudioClipCache(std::string contentRoot) : root_(std::move(contentRoot)) {}

  // The clip at a resource path, or null (logged) when there is none.
  std::shared_ptr<AudioClip> Load(std::string_view path);
  // Makes a clip available under a path, replacing what was there.
  void Add(std::string path, std::shared_ptr<AudioClip> clip);
  bool Contains(std::string_view path) const;
  void Clear();
  // The file a resource path is read from.
  std::string FilePath(std::string_view path) const;

 private:
  std::string root_;
  // Null entries remember paths that were missing, so each is reported once.
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

}  // namespace platform::audio
