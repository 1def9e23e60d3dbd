#include "data/SaveSystem.h"

#include "data/SaveJson.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TextWriter.h"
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
  // Block said why, once; the game plays on without saving.
  if (blocked) return false;
  const fs::path relative = fs::path(SAVE_FOLDER) / SaveFileName();
  if (writer_) return writer_->Write(relative, std::string(saveString));
  return storage_.WriteText(relative, saveString);
}

std::optional<std::string> SaveSystem::Load() const {
  // A text still on its way to the file is newer than what the file holds.
  if (writer_) writer_->Flush();
  return storage_.ReadText(fs::path(SAVE_FOLDER) / SaveFileName());
}

void SaveSystem::DeleteSaves() {
  // Checked before the preferences are touched, so that a blocked run does not clear them while
  // the save stays.
  if (blocked) {
    Debugger::LogError("SaveSystem -> Saves not deleted: " + SaveFilePath().string() + " is kept as it is this run");
    return;
  }
  preferences_.DeleteAll();
  preferences_.Save();
  // The file is emptied, not removed: LoadSaveInfo treats empty text as no save and starts a fresh
  // record without a copy or a notice.
  Save("");
}

void SaveSystem::Block(std::string_view why) {
  blocked = true;
  notice = {SaveLoadNotice::Kind::NotSaving, ""};
  Debugger::LogError("SaveSystem -> " + SaveFilePath().string() + " " + std::string(why) +
                     ": it is left as it is and progress is not saved until the next start");
}

std::optional<fs::path> SaveSystem::KeepAside(std::string_view text, std::string_view suffix) {
  return storage_.KeepCopy(fs::path(SAVE_FOLDER) / SaveFileName(), text, suffix);
}

SaveInfo SaveSystem::LoadSaveInfo(const SaveValidator::Content* content) {
  notice = {};
  const fs::path relative = fs::path(SAVE_FOLDER) / SaveFileName();
  const std::optional<std::string> text = Load();
  // Load gives none both for a missing file and for a failed read. Exists tells them apart, and
  // only a file that is there blocks saving.
  if (!text && storage_.Exists(relative)) {
    // Storage logged why. Not having read it, the game cannot keep a copy: the player's file
    // must outlive this run, and comes back once the fault is gone.
    Block("can't be read");
    return CreateSaveInfo();
  }
  if (text && !text->empty()) {
    std::string error;
    int lostFields = 0;
    const std::string source = "SaveSystem -> " + SaveFileName().string();
    // The defaults carry this version's id, so a save without a BundleId is taken as one of this
    // version.
    std::optional<SaveInfo> info = SaveJson::Read(*text, CreateSaveInfo(), source, error, &lostFields);
    if (!info) {
      const std::optional<fs::path> kept = KeepAside(*text, UnreadableSuffix);
      if (!kept) {
        Block("can't be parsed (" + error + ") and no copy of it can be kept");
        return CreateSaveInfo();
      }
      Debugger::LogError("SaveSystem -> " + SaveFilePath().string() + " can't be parsed (" + error +
                         "); kept a copy as " + kept->filename().string() + "; starting a new save");
      notice = {SaveLoadNotice::Kind::NewGameStarted, kept->filename().string()};
    } else if (info->BundleId != bundleId_) {
      // An update starts a new save; the old one stays beside it.
      const std::optional<fs::path> kept = KeepAside(*text, OtherVersionSuffix);
      if (!kept) {
        Block("is a save of version \"" + info->BundleId + "\" and no copy of it can be kept");
        return CreateSaveInfo();
      }
      Debugger::Log("SaveSystem -> Save of version \"" + info->BundleId + "\" kept as " + kept->filename().string() +
                    " and replaced by a new save for \"" + bundleId_ + "\"");
    } else {
      // Fields were logged one by one as they were read and mended.
      const int repairs = content ? SaveValidator::Validate(*info, *content, source) : 0;
      // An intact save is returned without being rewritten. Members merely missing from the text
      // do not add to lostFields.
      if (lostFields == 0 && repairs == 0) return std::move(*info);
      // Lost fields outrank mended values: one lost field and three repairs still give the
      // unreadable suffix.
      const std::optional<fs::path> kept = KeepAside(*text, lostFields > 0 ? UnreadableSuffix : RepairedSuffix);
      if (!kept) {
        Block("needed mending and no copy of it can be kept");
        // Unlike the blocked cases above, this one still plays the loaded record, though the run
        // cannot save it.
        return std::move(*info);
      }
      Debugger::Log("SaveSystem -> " + SaveFilePath().string() + " kept as " + kept->filename().string() +
                    " before its mended record replaces it");
      notice = {SaveLoadNotice::Kind::ProgressMended, kept->filename().string()};
      // Written at once, so that the next start neither mends nor copies it again.
      SaveSaveInfo(*info);
      return std::move(*info);
    }
  }
  // Reached with no file, with an empty one, and after a copy of an unparsed or other-version save
  // was kept. Only the unparsed case has set a notice; a version change is just logged.
  SaveInfo fresh = CreateSaveInfo();
  SaveSaveInfo(fresh);
  return fresh;
}

bool SaveSystem::SaveSaveInfo(const SaveInfo& info) { return Save(SaveJson::Write(info)); }

}  // namespace data
