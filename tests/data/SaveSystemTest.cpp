#include "data/SaveSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "SaveTestRecords.h"
#include "data/PlayerData.h"
#include "data/SaveJson.h"
#include "platform/core/Log.h"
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

TEST_F(SaveSystemTest, SaveOfAnotherVersionIsReplaced) {
  ASSERT_TRUE(system->SaveSaveInfo(testing_support::FullSaveInfo("1.2.0")));
  data::PlayerData(*prefs).SetCurrentLevel(6);

  Restart("1.3.0");
  LogCapture log;
  const SaveInfo info = system->LoadSaveInfo();
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(info, SaveInfo("1.3.0"));
  EXPECT_EQ(FileRecord(), SaveInfo("1.3.0"));
  EXPECT_FALSE(fs::exists(temp.Path() / "Saves/Save.txt.unreadable"));
  // The preference store is not part of the save.
  EXPECT_EQ(data::PlayerData(*prefs).CurrentLevel(), 6);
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

TEST_F(SaveSystemTest, UnreadableFileIsKeptBesideTheNewSave) {
  const std::string older = "{\"SoftCount\":";
  const std::string cut = SaveJson::Write(testing_support::FullSaveInfo("1.2.0")).substr(0, 200);
  for (const std::string& broken : {older, cut}) {
    ASSERT_TRUE(system->Save(broken));
    Restart("1.2.0");
    LogCapture log;
    EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.2.0"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains((temp.Path() / "Saves/Save.txt").string())) << log.Text();
    EXPECT_TRUE(log.Contains("Save.txt.unreadable")) << log.Text();
    // The newest broken file replaces an older copy.
    EXPECT_EQ(storage->ReadText("Saves/Save.txt.unreadable"), broken);
    EXPECT_EQ(FileRecord(), SaveInfo("1.2.0"));
  }
}

TEST_F(SaveSystemTest, UnreadableFileStaysWhenNoCopyCanBeKept) {
  ASSERT_TRUE(system->Save("{\"SoftCount\":"));
  // A folder in the copy's place makes the copy fail.
  ASSERT_TRUE(storage->CreateFolder("Saves/Save.txt.unreadable"));
  Restart("1.2.0");
  LogCapture log;
  EXPECT_EQ(system->LoadSaveInfo(), SaveInfo("1.2.0"));
  EXPECT_GE(log.Errors(), 1);
  EXPECT_EQ(FileText(), "{\"SoftCount\":");
}

TEST_F(SaveSystemTest, WrongFieldIsLoggedAndTheRestLoads) {
  ASSERT_TRUE(system->Save(
      R"({"BundleId":"1.2.0","SoftCount":40,"SavedStates":[{"Id":"a","DoneWavesCount":1},{"Id":"b","DoneWavesCount":1},)"
      R"({"Id":"c","DoneWavesCount":[]}]})"));
  Restart("1.2.0");
  LogCapture log;
  const SaveInfo info = system->LoadSaveInfo();
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("SaveSystem -> Save.txt: SavedStates[2].DoneWavesCount: expected integer")) << log.Text();
  EXPECT_EQ(info.SoftCount, 40);
  ASSERT_EQ(info.SavedStates.size(), 3u);
  EXPECT_EQ(info.SavedStates[2].DoneWavesCount, 0);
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
