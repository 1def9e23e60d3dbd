// The save file: "Saves/Save.txt" in the game's data folder, one whole JSON text of SaveInfo.
// Text level: Init, Save, Load, DeleteSaves. Record level: LoadSaveInfo applies the start-up
// rules (no save, an empty one or one of another application version gives a fresh record,
// written at once) and SaveSaveInfo writes a record. Writes are atomic; a file that cannot be
// parsed is kept as "Save.txt.unreadable" before the game starts over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/SaveInfo.h"

namespace platform::storage {
class PreferenceStore;
class Storage;
}  // namespace platform::storage

namespace data {

class SaveSystem {
 public:
  static constexpr std::string_view SAVE_FOLDER = "Saves";
  static constexpr std::string_view SAVE_EXTENSION = "txt";
  static constexpr std::string_view UnreadableSuffix = ".unreadable";

  // `bundleId` is the running application's version; records of other versions are dropped.
  SaveSystem(platform::storage::Storage& storage, platform::storage::PreferenceStore& preferences,
             std::string bundleId);

  // Creates the save folder when it does not exist.
  bool Init();
  // Replaces the save file's whole text (atomically).
  bool Save(std::string_view saveString);
  // The save file's whole text; none when there is no save file.
  std::optional<std::string> Load() const;
  // Clears the whole preference store and empties the save file: the next start is a first one.
  void DeleteSaves();

  // The record to play with at start: the saved one when it is readable and of this version,
  // otherwise a fresh one (which is written at once). Field errors are logged and defaulted.
  SaveInfo LoadSaveInfo();
  // Serializes the whole record and saves it.
  bool SaveSaveInfo(const SaveInfo& info);
  // A record with the constructor defaults, belonging to this version.
  SaveInfo CreateSaveInfo() const { return SaveInfo(bundleId_); }

  const std::string& BundleId() const { return bundleId_; }
  // Full paths, for messages and tools.
  std::filesystem::path SaveFolder() const;
  std::filesystem::path SaveFilePath() const;

 private:
  static std::filesystem::path SaveFileName();

  platform::storage::Storage& storage_;
  platform::storage::PreferenceStore& preferences_;
  std::string bundleId_;
};

}  // namespace data
