// Small typed key-value settings that live outside the save (the current level number and
// the like), kept as one JSON object in "prefs.json" in the data folder. Loaded when
// constructed; changes stay in memory until Save, which writes the file atomically.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform::storage {

class Storage;

class PreferenceStore {
 public:
  static constexpr std::string_view FileName = "prefs.json";
  // A few settings take a few hundred bytes; a larger file is not ours and is refused.
  static constexpr std::size_t MaxFileBytes = 1024 * 1024;

  // Reads the file; a broken one is logged, kept as "prefs.json.unreadable" and the store
  // starts empty. One that is not a regular file or is larger than MaxFileBytes is refused
  // (logged) and the store starts empty.
  explicit PreferenceStore(Storage& storage);

  // A getter returns `fallback` when the key is missing or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the file; false (logged) when the write failed, and false without
  // writing in a run whose file existed but could not be read or copied aside.
  bool Save();
  bool SaveBlocked() const { return saveBlocked; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();

  Storage& storage_;
  std::map<std::string, Value, std::less<>> values;
  bool saveBlocked = false;  // the file on disk could not be read or copied: leave it as it is
};

}  // namespace platform::storage
