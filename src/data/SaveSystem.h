// The save file: "Saves/Save.txt" in the game's data folder, one whole JSON text of SaveInfo.
// Text level: Init, Save, Load, DeleteSaves. Record level: LoadSaveInfo applies the start-up
// rules (no save, an empty one or one of another application version gives a fresh record,
// written at once) and SaveSaveInfo writes a record. Writes are atomic. A save the game cannot
// use as it is is kept aside first, never over an earlier copy; one that cannot be read at all,
// or kept aside, blocks every write of the run, so that the player's file stays as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/SaveInfo.h"
#include "data/SaveLoadNotice.h"
#include "data/SaveValidator.h"

namespace platform::storage {
class PreferenceStore;
class Storage;
class TextWriter;
}  // namespace platform::storage

namespace data {

class SaveSystem {
 public:
  static constexpr std::string_view SAVE_FOLDER = "Saves";
  static constexpr std::string_view SAVE_EXTENSION = "txt";
  // Copies kept aside: "Save.txt.unreadable", then "Save.txt.unreadable.1", ".2"...
  static constexpr std::string_view UnreadableSuffix = ".unreadable";       // not parsed, or fields lost
  static constexpr std::string_view RepairedSuffix = ".repaired";           // values out of range, mended
  static constexpr std::string_view OtherVersionSuffix = ".other-version";  // replaced by a new save

  // `bundleId` is the running application's version; records of other versions are replaced.
  SaveSystem(platform::storage::Storage& storage, platform::storage::PreferenceStore& preferences,
             std::string bundleId);

  // Hands the save's texts to a writer (one on a thread of its own keeps the fsyncs off the
  // frame) instead of writing them at once; null goes back to writing at once. Save is then
  // true once the text is handed over; the writer reports a failed write.
  void UseWriter(platform::storage::TextWriter* writer) { writer_ = writer; }

  // Creates the save folder when it does not exist.
  bool Init();
  // Replaces the save file's whole text (atomically); refused while saving is blocked.
  bool Save(std::string_view saveString);
  // The save file's whole text (after the writer has written what it was given); none when
  // there is no save file.
  std::optional<std::string> Load() const;
  // Clears the whole preference store and empties the save file: the next start is a first one.
  void DeleteSaves();

  // The record to play with at start: the saved one when it is readable and of this version,
  // otherwise a fresh one (which is written at once). Field errors are logged and defaulted;
  // with `content` the record is also validated against it (SaveValidator). A file that is
  // not used as it is (not parsed, a field lost, a value mended, another version) is first
  // copied aside and then replaced at once; when no copy can be kept, or the file cannot be
  // read at all, saving is blocked for the run.
  SaveInfo LoadSaveInfo(const SaveValidator::Content* content = nullptr);
  // Serializes the whole record and saves it.
  bool SaveSaveInfo(const SaveInfo& info);
  // A record with the constructor defaults, belonging to this version.
  SaveInfo CreateSaveInfo() const { return SaveInfo(bundleId_); }

  const std::string& BundleId() const { return bundleId_; }
  // True when this run must not write the save file (see LoadSaveInfo); the player is to be told.
  bool SaveBlocked() const { return blocked; }
  // What the last LoadSaveInfo did to the player's file, for the player.
  const SaveLoadNotice& LoadNotice() const { return notice; }
  // Full paths, for messages and tools.
  std::filesystem::path SaveFolder() const;
  std::filesystem::path SaveFilePath() const;

 private:
  static std::filesystem::path SaveFileName();
  // Writes `text` to the first free name of the suffix's series; the name kept, or none.
  std::optional<std::filesystem::path> KeepAside(std::string_view text, std::string_view suffix);
  void Block(std::string_view why);

  platform::storage::Storage& storage_;
  platform::storage::PreferenceStore& preferences_;
  platform::storage::TextWriter* writer_ = nullptr;
  std::string bundleId_;
  bool blocked = false;
  SaveLoadNotice notice;
};

}  // namespace data
