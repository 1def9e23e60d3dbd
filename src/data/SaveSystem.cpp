#include "data/SaveSystem.h"

#include "data/SaveJson.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "shared/Debugger.h"

namespace data {
namespace fs = std::filesystem;
using shared::Debugger;

SaveSystem::SaveSystem(platform::storage::Storage& storage, platform::storage::PreferenceStore& preferences,
                       std::string bundleId)
    : storage_(storage), preferences_(preferences), bundleId_(std::move(bundleId)) {}

fs::path SaveSystem::SaveFileName() { return "Save." + std::string(SAVE_EXTENSION); }

fs::path SaveSystem::SaveFolder() const { return storage_.FullPath(fs::path(SAVE_FOLDER)); }

fs::path SaveSystem::SaveFilePath() const { return storage_.FullPath(fs::path(SAVE_FOLDER) / SaveFileName()); }

bool SaveSystem::Init() { return storage_.CreateFolder(fs::path(SAVE_FOLDER)); }

bool SaveSystem::Save(std::string_view saveString) {
  return storage_.WriteText(fs::path(SAVE_FOLDER) / SaveFileName(), saveString);
}

std::optional<std::string> SaveSystem::Load() const {
  return storage_.ReadText(fs::path(SAVE_FOLDER) / SaveFileName());
}

void SaveSystem::DeleteSaves() {
  preferences_.DeleteAll();
  preferences_.Save();
  Save("");
}

SaveInfo SaveSystem::LoadSaveInfo() {
  const fs::path relative = fs::path(SAVE_FOLDER) / SaveFileName();
  const std::optional<std::string> text = Load();
  if (!text && storage_.Exists(relative)) {
    // The file is there but could not be read (Storage logged why). Leave it alone: the
    // player may get it back once the fault is gone, until the next save replaces it.
    Debugger::LogError("SaveSystem -> " + SaveFilePath().string() + " can't be read; playing with a new save");
    return CreateSaveInfo();
  }
  if (text && !text->empty()) {
    std::string error;
    const std::string source = "SaveSystem -> " + SaveFileName().string();
    std::optional<SaveInfo> info = SaveJson::Read(*text, CreateSaveInfo(), source, error);
    if (info && info->BundleId == bundleId_) return std::move(*info);
    if (info) {
      Debugger::Log("SaveSystem -> Save of version \"" + info->BundleId + "\" replaced by a new save for \"" +
                    bundleId_ + "\"");
    } else {
      // Keep what the player had, so that a damaged save can still be looked at or mended.
      fs::path copy = relative;
      copy += UnreadableSuffix;
      const bool kept = storage_.WriteText(copy, *text);
      Debugger::LogError("SaveSystem -> " + SaveFilePath().string() + " can't be parsed (" + error + ")" +
                         (kept ? "; kept a copy as " + copy.filename().string() : "") + "; starting a new save");
      // Without a copy the broken file is the only trace of the progress: leave it in place.
      if (!kept) return CreateSaveInfo();
    }
  }
  SaveInfo fresh = CreateSaveInfo();
  SaveSaveInfo(fresh);
  return fresh;
}

bool SaveSystem::SaveSaveInfo(const SaveInfo& info) { return Save(SaveJson::Write(info)); }

}  // namespace data
