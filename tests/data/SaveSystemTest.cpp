#include "data/SaveSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>

#include "SaveTestRecords.h"
#include "data/PlayerData.h"
#include "data/SaveJson.h"
#include "platform/core/Log.h"
#include "platform/storage/BackgroundTextWriter.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using data::SaveInfo;
using data::SaveJson;
using data::SaveSystem;
using platform::core::LogCapture;
using platform::storage::PreferenceStore;
using platform::storage::Storage;
using platform::storage::WriteStep;
namespace fs = std::filesystem;

namespace {
// One run of the game on a data folder; Restart drops everything in memory, as a new
// process would.
class SaveSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart("1.2.0"); }

  void Restart(const std::string& version) {
    system.reset();
    prefs.reset();
    storage = std::make_unique<Storage>(temp.Path());
    prefs = std::make_unique<PreferenceStore>(*storage);
    system = std::make_unique<SaveSystem>(*storage, *prefs, version);
    ASSERT_TRUE(system->Init());
  }

  std::string FileText() { return storage->ReadText("Saves/Save.txt").value_or("<none>"); }
  SaveInfo FileRecord() {
    std::string error;
    return SaveJson::Read(FileText(), SaveInfo(), "test", error).value_or(SaveInfo("<unreadable>"));
  }

  testing_support::TempFolder temp;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<SaveSystem> system;
};
}  // namespace

TEST_F(SaveSystemTest, FirstStartWritesAFreshRecord) {
  EXPECT_TRUE(fs::is_directory(temp.Path() / "Saves"));
  EXPECT_EQ(system->SaveFilePath(), temp.Path() / "Saves/Save.txt");
  EXPECT_FALSE(system->Load().has_value());

  LogCapture log;
  const SaveInfo info = system->LoadSaveInfo();
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(info.BundleId, "1.2.0");
  EXPECT_EQ(info.SavedCampUpgradePrice, -1);
  EXPECT_TRUE(info.Vibrations);
  EXPECT_TRUE(info.Sounds);
  EXPECT_TRUE(info.Music);
  EXPECT_EQ(info.LastInterDate, data::DateTime::MinValue());
  EXPECT_EQ(info.LastRewardedDate, data::DateTime::MinValue());
  EXPECT_EQ(info.SelectedSkinId, "");
  EXPECT_FALSE(info.CampStatsInfos.has_value());
  EXPECT_FALSE(info.SavedWeaponInfos.has_value());
  EXPECT_FALSE(info.SelectedWeaponId.has_value());
  EXPECT_EQ(info, SaveInfo("1.2.0"));
  EXPECT_EQ(FileText(), SaveJson::Write(info));
}

TEST_F(SaveSystemTest, FullRecordSurvivesARestart) {
  const SaveInfo full = testing_support::FullSaveInfo("1.2.0");
  ASSERT_TRUE(system->SaveSaveInfo(full));
  Restart("1.2.0");
  LogCapture log;
  EXPECT_EQ(system->LoadSaveInfo(), full);
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SaveSystemTest, FileLackingMembersLoadsWithDefaultsAndIsNotRewritten) {
  const std::string text = R"({"SoftCount":12,"Music":false,"SavedStates":[{"Id":"S1","DoneWavesCount":2}]})";
  ASSERT_TRUE(system->Save(text));
  Restart("1.2.0");
  const SaveInfo info = system->LoadSaveInfo();
  // A record without a version takes the running one, as a new record would.
  EXPECT_EQ(info.BundleId, "1.2.0");
  EXPECT_EQ(info.SoftCount, 12);
  EXPECT_FALSE(info.Music);
  EXPECT_TRUE(info.Sounds);
  EXPECT_EQ(info.SavedCampUpgradePrice, -1);
  ASSERT_EQ(info.SavedStates.size(), 1u);
  EXPECT_EQ(FileText(), text);
}

// An update replaces the save, but the old one is kept beside it first, one copy per update.
TEST_F(SaveSystemTest, SaveOfAnotherVersionIsKeptAsideAndReplaced) {
  ASSERT_TRUE(system->SaveSaveInfo(testing_support::FullSaveInfo("1.2.0")));
  const std::string first = FileText();
  data::PlayerData(*prefs).SetCurrentLevel(6);

  Restart("1.3.0");
  LogCapture log;
  const SaveInfo info = system->LoadSaveInfo();
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_TRUE(log.Contains("\"1.2.0\" kept as Save.txt.other-version")) << log.Text();
  EXPECT_EQ(info, SaveInfo("1.3.0"));
  EXPECT_EQ(FileRecord(), SaveInfo("1.3.0"));
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.other-version"), first);
  EXPECT_FALSE(system->SaveBlocked());
  // A new version starting a new save is expected: nothing to tell.
  EXPECT_EQ(system->LoadNotice().kind, data::SaveLoadNotice::Kind::None);
  // The preference store is not part of the save.
  EXPECT_EQ(data::PlayerData(*prefs).CurrentLevel(), 6);

  const std::string second = FileText();
  Restart("1.4.0");
  EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.4.0"));
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.other-version"), first);
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.other-version.1"), second);
}

TEST_F(SaveSystemTest, DeleteSavesThenRestartIsAFirstStart) {
  ASSERT_TRUE(system->SaveSaveInfo(testing_support::FullSaveInfo("1.2.0")));
  data::PlayerData(*prefs).SetCurrentLevel(9);
  prefs->SetString("Other", "x");
  system->DeleteSaves();
  EXPECT_EQ(system->Load(), std::string());

  Restart("1.2.0");
  EXPECT_EQ(data::PlayerData(*prefs).CurrentLevel(), 0);
  EXPECT_FALSE(prefs->HasKey("Other"));
  LogCapture log;
  EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.2.0"));
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(FileRecord(), SaveInfo("1.2.0"));
}

// Each save that cannot be parsed is kept under a name of its own: a later one never
// overwrites an earlier copy.
TEST_F(SaveSystemTest, EveryUnreadableFileIsKeptUnderANewName) {
  const std::string older = "{\"SoftCount\":";
  const std::string cut = SaveJson::Write(testing_support::FullSaveInfo("1.2.0")).substr(0, 200);
  const std::string notAnObject = "[1, 2, 3]";
  const std::pair<std::string, const char*> cases[] = {
      {older, "Save.txt.unreadable"}, {cut, "Save.txt.unreadable.1"}, {notAnObject, "Save.txt.unreadable.2"}};
  for (const auto& [broken, copy] : cases) {
    SCOPED_TRACE(copy);
    ASSERT_TRUE(system->Save(broken));
    Restart("1.2.0");
    LogCapture log;
    EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.2.0"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains((temp.Path() / "Saves/Save.txt").string())) << log.Text();
    EXPECT_TRUE(log.Contains(std::string("kept a copy as ") + copy)) << log.Text();
    EXPECT_EQ(storage->ReadText(fs::path("Saves") / copy), broken);
    EXPECT_EQ(FileRecord(), SaveInfo("1.2.0"));
    EXPECT_FALSE(system->SaveBlocked());
    // The player is told, with the name the old file can be found under.
    EXPECT_EQ(system->LoadNotice().kind, data::SaveLoadNotice::Kind::NewGameStarted);
    EXPECT_EQ(system->LoadNotice().keptAs, copy);
  }
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.unreadable"), older);
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.unreadable.1"), cut);
}

// A save that must be replaced but cannot be copied stays as it is for the whole run.
TEST_F(SaveSystemTest, FileThatCannotBeCopiedIsNotReplaced) {
  const std::string broken = "{\"SoftCount\":";
  const std::string otherVersion = SaveJson::Write(testing_support::FullSaveInfo("0.9.0"));
  const std::string wrongType = R"({"BundleId":"1.2.0","SavedStates":"x"})";
  for (const std::string& text : {broken, otherVersion, wrongType}) {
    SCOPED_TRACE(text.substr(0, 40));
    // Written past the save system, which the previous round left blocked.
    ASSERT_TRUE(storage->WriteText("Saves/Save.txt", text));
    Restart("1.2.0");
    // Every write fails at its first step, the copy's included.
    int writes = 0;
    storage->SetFaultPoint([&](WriteStep) { return ++writes, true; });
    LogCapture log;
    system->LoadSaveInfo();
    EXPECT_TRUE(system->SaveBlocked());
    EXPECT_EQ(system->LoadNotice().kind, data::SaveLoadNotice::Kind::NotSaving);
    EXPECT_TRUE(log.Contains("no copy of it can be kept")) << log.Text();
    EXPECT_EQ(writes, 1) << "only the copy was tried";
    storage->SetFaultPoint({});
    EXPECT_FALSE(system->SaveSaveInfo(testing_support::FullSaveInfo("1.2.0")));
    EXPECT_EQ(FileText(), text);
  }
}

// A save that is there but cannot be read is not a missing one: the run plays with a new
// record, writes nothing over the file and says so; once the fault is gone it loads again.
TEST_F(SaveSystemTest, FileThatCannotBeReadIsNeverWrittenOver) {
  struct Case {
    const char* name;
    std::function<void()> breakIt, mendIt;
  };
  const fs::path file = temp.Path() / "Saves/Save.txt";
  const fs::path aside = temp.Path() / "Saves/Save.txt.aside";
  const Case cases[] = {
      // A folder in the file's place cannot be read and is the same fault as root or not.
      {"a folder in its place",
       [&] {
         fs::rename(file, aside);
         fs::create_directory(file);
       },
       [&] {
         fs::remove(file);
         fs::rename(aside, file);
       }},
      {"no permission", [&] { fs::permissions(file, fs::perms::none); },
       [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
  };
  const SaveInfo saved = testing_support::FullSaveInfo("1.2.0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "no permission" && ::geteuid() == 0) {
      // Root reads the file anyway; the folder case covers the rule.
      continue;
    }
    ASSERT_TRUE(system->SaveSaveInfo(saved));
    c.breakIt();
    Restart("1.2.0");
    LogCapture log;
    EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.2.0"));
    EXPECT_TRUE(system->SaveBlocked());
    EXPECT_EQ(system->LoadNotice().kind, data::SaveLoadNotice::Kind::NotSaving);
    EXPECT_GE(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(file.string() + " can't be read: it is left as it is")) << log.Text();
    EXPECT_FALSE(system->SaveSaveInfo(SaveInfo("1.2.0")));
    system->DeleteSaves();
    c.mendIt();

    Restart("1.2.0");
    EXPECT_EQ(system->LoadSaveInfo(), saved);
    EXPECT_FALSE(system->SaveBlocked());
    EXPECT_EQ(system->LoadNotice().kind, data::SaveLoadNotice::Kind::None);
  }
}

// A field of the wrong type loses what it held: the file is kept aside before anything is
// written, then the record with that field at its default replaces it (once: the next start
// finds nothing to copy).
TEST_F(SaveSystemTest, WronglyTypedFieldKeepsTheFileAsideBeforeAnyWrite) {
  struct Case {
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"BundleId":"1.2.0","SoftCount":40,"SavedStates":"x"})", "SavedStates: expected list"},
      {R"({"BundleId":"1.2.0","SoftCount":40,"SavedStates":[{"Id":"a","DoneWavesCount":1},{"Id":"c","DoneWavesCount":[]}]})",
       "SavedStates[1].DoneWavesCount: expected integer"},
      {R"({"BundleId":"1.2.0","SoftCount":40,"PlayerUpgradingStage":"3"})", "PlayerUpgradingStage: expected integer"},
      {R"({"BundleId":"1.2.0","SoftCount":40,"SavedWeaponInfos":5})", "SavedWeaponInfos: expected list"},
      {R"({"BundleId":"1.2.0","SoftCount":1e12})", "SoftCount: expected integer"},
  };
  int copies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(system->Save(c.text));
    Restart("1.2.0");
    const fs::path copy = fs::path("Saves/Save.txt.unreadable") +=
        (copies == 0 ? std::string() : "." + std::to_string(copies));
    // What the disk holds each time a write lands.
    std::vector<std::pair<bool, std::string>> landed;
    storage->SetFaultPoint([&](WriteStep step) {
      if (step == WriteStep::Renamed) landed.emplace_back(storage->Exists(copy), FileText());
      return false;
    });
    LogCapture log;
    const SaveInfo info = system->LoadSaveInfo();
    EXPECT_TRUE(log.Contains("SaveSystem -> Save.txt: " + std::string(c.logged))) << log.Text();
    EXPECT_TRUE(log.Contains("kept as " + copy.filename().string())) << log.Text();
    ASSERT_FALSE(landed.empty());
    EXPECT_TRUE(landed[0].first) << "the copy comes first";
    EXPECT_EQ(landed[0].second, c.text) << "the file is untouched until the copy is there";
    EXPECT_EQ(storage->ReadText(copy), c.text);
    EXPECT_EQ(FileRecord(), info);
    ++copies;

    storage->SetFaultPoint({});
    Restart("1.2.0");
    LogCapture again;
    EXPECT_EQ(system->LoadSaveInfo(), info);
    EXPECT_EQ(again.Errors(), 0) << again.Text();
  }
  EXPECT_FALSE(storage->Exists(fs::path("Saves/Save.txt.unreadable.") += std::to_string(copies)));
}

// Values out of the content's range are mended when a content description is given; the
// file is kept as "Save.txt.repaired" first and the mended record written at once.
TEST_F(SaveSystemTest, SaveMendedAgainstTheContentIsKeptAsideFirst) {
  data::SaveValidator::Content content;
  content.States = {{"State_1", 0, 5}, {"State_2", 1, 3}};
  content.PlayerStages = 4;
  SaveInfo damaged = testing_support::FullSaveInfo("1.2.0");
  damaged.SavedStates = {{"State_1", 5}, {"State_2", INT_MAX}};
  damaged.PlayerUpgradingStage = 7;
  ASSERT_TRUE(system->SaveSaveInfo(damaged));
  const std::string text = FileText();

  Restart("1.2.0");
  LogCapture log;
  const SaveInfo info = system->LoadSaveInfo(&content);
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_EQ(info.SavedStates, (std::vector<data::SavedStateInfo>{{"State_1", 5}, {"State_2", 3}}));
  EXPECT_EQ(info.PlayerUpgradingStage, 3);
  EXPECT_EQ(storage->ReadText("Saves/Save.txt.repaired"), text);
  EXPECT_EQ(FileRecord(), info);
  EXPECT_EQ(system->LoadNotice().kind, data::SaveLoadNotice::Kind::ProgressMended);
  EXPECT_EQ(system->LoadNotice().keptAs, "Save.txt.repaired");

  Restart("1.2.0");
  EXPECT_EQ(system->LoadSaveInfo(&content), info);
  EXPECT_FALSE(storage->Exists("Saves/Save.txt.repaired.1"));
}

// Whatever step a save dies at, the next start finds a whole record: the old one before the
// rename, the new one from it on.
TEST_F(SaveSystemTest, SaveInterruptedAtEachStepLeavesAWholeRecord) {
  struct Case {
    WriteStep step;
    bool newRecord;
  };
  const Case cases[] = {
      {WriteStep::TempCreated, false}, {WriteStep::TempWritten, false},  {WriteStep::TempFlushed, false},
      {WriteStep::Renamed, true},      {WriteStep::FolderFlushed, true},
  };
  SaveInfo oldRecord = testing_support::FullSaveInfo("1.2.0");
  SaveInfo newRecord = oldRecord;
  newRecord.SoftCount += 1000;
  newRecord.SavedStates.push_back({"State_3", 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    ASSERT_TRUE(system->SaveSaveInfo(oldRecord));
    storage->SetFaultPoint([&](WriteStep step) { return step == c.step; });
    EXPECT_FALSE(system->SaveSaveInfo(newRecord));

    Restart("1.2.0");
    LogCapture log;
    EXPECT_EQ(system->LoadSaveInfo(), c.newRecord ? newRecord : oldRecord);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(fs::exists(temp.Path() / "Saves/Save.txt.unreadable"));
  }
}

TEST_F(SaveSystemTest, FirstSaveInterruptedBeforeTheRenameIsAFirstStart) {
  storage->SetFaultPoint([](WriteStep step) { return step == WriteStep::TempWritten; });
  EXPECT_FALSE(system->SaveSaveInfo(testing_support::FullSaveInfo("1.2.0")));
  Restart("1.2.0");
  LogCapture log;
  EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.2.0"));
  EXPECT_EQ(log.Errors(), 0);
}

// The save written off the frame: a reloaded scene's save system, with the same writer, reads
// the newest record even while it is still on its way, and deleting the saves is not undone by
// a write of an older record that was still waiting.
TEST_F(SaveSystemTest, SavesHandedToABackgroundWriterKeepTheirOrder) {
  platform::storage::BackgroundTextWriter writer(*storage);
  system->UseWriter(&writer);
  system->LoadSaveInfo();
  SaveInfo record = testing_support::FullSaveInfo("1.2.0");
  for (int coins = 1; coins <= 30; ++coins) {
    record.SoftCount = coins;
    EXPECT_TRUE(system->SaveSaveInfo(record));
  }
  SaveSystem reloaded(*storage, *prefs, "1.2.0");
  reloaded.UseWriter(&writer);
  {
    LogCapture log;
    EXPECT_EQ(reloaded.LoadSaveInfo(), record);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
  record.SoftCount = 31;
  reloaded.SaveSaveInfo(record);
  reloaded.DeleteSaves();
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(FileText(), "");
}
