#include "platform/audio/AudioClipCache.h"

#include <filesystem>
#include <system_error>

#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"

namespace platform::audio {

std::string AudioClipCache::FilePath(std::string_view path) const {
  std::string file = root_;
  if (!file.empty() && file.back() != '/') file += '/';
  file += path;
  if (path.ends_with(".wav") || path.ends_with(".ogg")) return file;
  // Shipped clips are compressed; a WAV of the same name is for quick local experiments.
  std::error_code ec;
  if (std::filesystem::is_regular_file(file + ".ogg", ec)) return file + ".ogg";
  return file + ".wav";
}

std::shared_ptr<AudioClip> AudioClipCache::Load(std::string_view path) {
  std::string key(path);
  if (auto it = clips.find(key); it != clips.end()) return it->second;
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
  return it != clips.end() && it->second;
}

void AudioClipCache::Clear() { clips.clear(); }

}  // namespace platform::audio
