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
#include "platform/audio/ClipPreloader.h"

namespace platform::audio {

class AudioClipCache {
 public:
  explicit AudioClipCache(std::string contentRoot);
  ~AudioClipCache();

  // Starts decoding every Ogg Vorbis clip under a content folder ("Sounds") ahead of its first
  // use, the longest first, where the platform can do so in the background; Load takes them
  // from there (errors in them are logged when they are loaded, as for any clip).
  void Preload(std::string_view folder);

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
  std::unique_ptr<ClipPreloader> preloader;
};

}  // namespace platform::audio
