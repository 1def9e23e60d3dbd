#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using platform::core::LogCapture;
using platform::storage::PreferenceStore;
using platform::storage::Storage;
namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public ::testing::Test {
 protected:
  testing_support::TempFolder temp;
  Storage storage{temp.Path()};
};
}  // namespace

TEST_F(PreferenceStoreTest, SavedValuesKeepTheirTypesAcrossRestarts) {
  {
    PreferenceStore prefs(storage);
    prefs.SetInt("CurrentLevel", 7);
    prefs.SetInt("Negative", -2147483647 - 1);
    prefs.SetFloat("Volume", 0.1f);
    prefs.SetFloat("Whole", 2.0f);
    prefs.SetString("Name", "Sóldier");
    ASSERT_TRUE(prefs.Save());
  }
  PreferenceStore prefs(storage);
  EXPECT_EQ(prefs.GetInt("CurrentLevel"), 7);
  EXPECT_EQ(prefs.GetInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("Whole"), 2.0f);
  EXPECT_EQ(prefs.GetString("Name"), "Sóldier");
  // A value of another type is not converted.
  EXPECT_EQ(prefs.GetInt("Whole", -1), -1);
  EXPECT_EQ(prefs.GetFloat("CurrentLevel", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("CurrentLevel", "none"), "none");
  EXPECT_EQ(prefs.GetInt("Missing", 3), 3);

  const auto file = storage.ReadText("prefs.json");
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(file->find("\"Volume\": 0.1"), std::string::npos) << *file;
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyOnSave) {
  PreferenceStore prefs(storage);
  prefs.SetInt("A", 1);
  prefs.SetInt("B", 2);
  EXPECT_FALSE(storage.Exists("prefs.json"));
  ASSERT_TRUE(prefs.Save());

  prefs.DeleteKey("A");
  EXPECT_FALSE(prefs.HasKey("A"));
  EXPECT_TRUE(prefs.HasKey("B"));
  EXPECT_TRUE(PreferenceStore(storage).HasKey("A"));
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(PreferenceStore(storage).HasKey("A"));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("B"));
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(PreferenceStore(storage).HasKey("B"));
}

TEST_F(PreferenceStoreTest, BrokenFileIsKeptAndTheStoreStartsEmpty) {
  const std::string broken = "{\"CurrentLevel\": 4, \"Vol";
  ASSERT_TRUE(storage.WriteText("prefs.json", broken));
  LogCapture log;
  PreferenceStore prefs(storage);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains((temp.Path() / "prefs.json").string())) << log.Text();
  EXPECT_FALSE(prefs.HasKey("CurrentLevel"));
  EXPECT_EQ(storage.ReadText("prefs.json.unreadable"), broken);
}

// Each broken file of a later start is kept beside the earlier copies, never over them.
TEST_F(PreferenceStoreTest, EveryBrokenFileKeepsACopyOfItsOwn) {
  const std::string brokenTexts[] = {"{\"A\": 1,", "[1, 2]", "not json"};
  for (const std::string& broken : brokenTexts) {
    ASSERT_TRUE(storage.WriteText("prefs.json", broken));
    LogCapture log;
    PreferenceStore prefs(storage);
    prefs.SetInt("A", 2);
    EXPECT_TRUE(prefs.Save());
  }
  EXPECT_EQ(storage.ReadText("prefs.json.unreadable"), brokenTexts[0]);
  EXPECT_EQ(storage.ReadText("prefs.json.unreadable.1"), brokenTexts[1]);
  EXPECT_EQ(storage.ReadText("prefs.json.unreadable.2"), brokenTexts[2]);
}

// A file that is there but cannot be read (here a folder in its place) cannot be copied, so
// the run leaves it alone instead of saving over it.
TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsNotSavedOver) {
  ASSERT_TRUE(storage.CreateFolder("prefs.json"));
  LogCapture log;
  PreferenceStore prefs(storage);
  EXPECT_GE(log.Errors(), 1);
  EXPECT_TRUE(prefs.SaveBlocked());
  prefs.SetInt("A", 1);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(fs::is_directory(temp.Path() / "prefs.json"));
}

TEST_F(PreferenceStoreTest, EntriesOfOtherTypesAreDroppedByName) {
  // A float beyond the float's range would be kept as infinity and saved as null (found by
  // fuzzing the store: the value was lost at the next save).
  ASSERT_TRUE(
      storage.WriteText("prefs.json", R"({"Good": 1, "Flag": true, "List": [1], "Huge": 99999999999, "Far": -1e300})"));
  LogCapture log;
  PreferenceStore prefs(storage);
  EXPECT_EQ(prefs.GetInt("Good"), 1);
  EXPECT_FALSE(prefs.HasKey("Flag"));
  EXPECT_FALSE(prefs.HasKey("List"));
  EXPECT_FALSE(prefs.HasKey("Huge"));
  EXPECT_FALSE(prefs.HasKey("Far"));
  EXPECT_EQ(log.Errors(), 4);
  EXPECT_TRUE(log.Contains("Flag"));
  EXPECT_TRUE(log.Contains("Huge"));
  EXPECT_TRUE(log.Contains("Far: float out of range, dropped")) << log.Text();
}
