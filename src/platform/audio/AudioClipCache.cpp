/*
 * Turns resource paths into shared clips and remembers every outcome of a load. Load looks in the
 * map first, then asks the preloader for a clip decoded ahead, and only then reads the file
 * itself. Because the map comes first, a clip put there by Add beforehand wins over a file.
 */
#include "platform/audio/AudioClipCache.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"

namespace platform::audio {

std::string AudioClipCache::FilePath(std::string_view path) const {
  std::string file = root_;
  if (!file.empty() && file.back() != '/') file += '/';
  file += path;
  // A path with its own extension is used without looking at the disk. Load keys by the path as
  // given, so "Sounds/Shot" and "Sounds/Shot.ogg" are separate entries.
  if (path.ends_with(".wav") || path.ends_with(".ogg")) return file;
  // Shipped clips are compressed; a WAV of the same name is for quick local experiments.
  std::error_code ec;
  if (std::filesystem::is_regular_file(file + ".ogg", ec)) return file + ".ogg";
  return file + ".wav";
}

AudioClipCache::AudioClipCache(std::string contentRoot) : root_(std::move(contentRoot)) {}

AudioClipCache::~AudioClipCache() = default;

void AudioClipCache::Preload(std::string_view folder) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(root_);
  std::error_code ec;
  std::vector<std::pair<uintmax_t, ClipPreloader::File>> found;
  // A folder that cannot be opened sets ec, so the body never runs and nothing is found.
  for (fs::recursive_directory_iterator it(base / fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".ogg") continue;
    // Must give the same key that Load is asked for: with root "content", content/Sounds/Shot.ogg
    // becomes "Sounds/Shot".
    std::string path = fs::path(it->path()).replace_extension().lexically_relative(base).generic_string();
    if (clips.count(path)) continue;
    found.push_back({it->file_size(ec), {std::move(path), it->path().string()}});
  }
  // File size stands in for playing time, which is not known before decoding.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ClipPreloader::File> files;
  for (auto& [size, file] : found) files.push_back(std::move(file));
  if (!preloader) preloader = std::make_unique<ClipPreloader>();
  preloader->Start(std::move(files));
}

std::shared_ptr<AudioClip> AudioClipCache::Load(std::string_view path) {
  std::string key(path);
  if (auto it = clips.find(key); it != clips.end()) return it->second;
  if (preloader)
    if (auto decoded = preloader->Take(key)) {
      if (!decoded->clip) core::Log::Error(decoded->error);
      // A failed decode is stored as null too, so the next Load finds the entry and does not log
      // again.
      return clips.emplace(std::move(key), std::move(decoded->clip)).first->second;
    }
  std::shared_ptr<AudioClip> clip;
  const std::string file = FilePath(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec))
    // A broken file logs its own error.
    clip = file.ends_with(".ogg") ? VorbisReader::Load(file, key) : WavReader::Load(file, key);
  else
    core::Log::Error("AudioClipCache: no clip at \"" + key + "\" (" + file + ")");
  clips.emplace(std::move(key), clip);
  return clip;
}

void AudioClipCache::Add(std::string path, std::shared_ptr<AudioClip> clip) {
  clips[std::move(path)] = std::move(clip);
}

bool AudioClipCache::Contains(std::string_view path) const {
  auto it = clips.find(std::string(path));
  // A remembered miss has an entry but no clip, and counts as absent.
  return it != clips.end() && it->second;
}

// Also forgets the misses, so a missing path is looked up and logged again.
void AudioClipCache::Clear() { clips.clear(); }

}  // namespace platform::audio
