/*
 * Checks how a save record is turned into JSON text and back, without touching a disk. The writing
 * tests compare exact text, because member order and number and date forms are part of the file
 * layout. The reading tests go through ReadOrFail, which passes text and a defaults record to
 * SaveJson::Read, and then look at both the record and the captured log. Two levels of failure are
 * kept apart: a bad member costs only itself and is logged, while text that is no JSON object
 * gives no record and an error string.
 */
#include "data/SaveJson.h"

#include <gtest/gtest.h>

#include "SaveTestRecords.h"
#include "platform/core/Log.h"

using data::SaveInfo;
using data::SaveJson;
using platform::core::LogCapture;

namespace {
// Handed to Read as the label of the text; each logged complaint starts with it, so the expected
// messages below repeat it word for word.
const char* const Source = "SaveSystem -> Save.txt";

// A failed read is a non-fatal failure that shows the parser's error. The defaults then stand in
// for the record, so the caller's remaining checks still run instead of reading an empty optional.
SaveInfo ReadOrFail(const std::string& text, const SaveInfo& defaults = SaveInfo("1.0")) {
  std::string error;
  auto info = SaveJson::Read(text, defaults, Source, error);
  EXPECT_TRUE(info.has_value()) << error;
  return info.value_or(defaults);
}
}  // namespace

TEST(SaveJson, FreshRecordTextHasTheFileLayout) {
  // The adjacent literals join into one string, so a moved member or changed default fails here.
  // Null and [] are distinct: the optional lists write null when unset, the plain ones []. A zero
  // PlayerXp still gets its decimal, and an unset date has no offset.
  EXPECT_EQ(SaveJson::Write(SaveInfo("1.0.3")),
            R"({"PlayerUpgradingStage":0,"CampStatsInfos":null,"SavedTowerInfos":[],"SavedStates":[],)"
            R"("SelectedWeaponId":null,"SavedWeaponInfos":null,"PlayerXp":0.0,"SoftCount":0,"HardCount":0,)"
            R"("SavedCampUpgradePrice":-1,"IsLastAdRewarded":false,"LastInterDate":"0001-01-01T00:00:00",)"
            R"("LastRewardedDate":"0001-01-01T00:00:00","BundleId":"1.0.3","ProgressResetted":false,)"
            R"("AvoidCollisionPopupShown":false,"Vibrations":true,"Sounds":true,"Music":true,"DoneTutorials":[],)"
            R"("UnlockedSkins":[],"SelectedSkinId":"","NoAdsPurchased":false,"IsAnyPurchaseDone":false,)"
            R"("SavedDailyDatas":[],"ShowingOffers":[],"LockedOffers":[],"BaseHealed":false,"DronePurchased":false,)"
            R"("PurchasedProducts":[]})");
}

TEST(SaveJson, NestedRecordsKeepMemberOrderEnumsAndDates) {
  const std::string text = SaveJson::Write(testing_support::FullSaveInfo("2.0"));
  const char* parts[] = {
      R"("CampStatsInfos":[{"Type":0,"StageNum":4,"SavedPrice":0}])",
      R"("SavedTowerInfos":[{"Id":"tp_home_1","StageNumber":2,"SavedPrice":150},)",
      R"("SavedStates":[{"Id":"State_1","DoneWavesCount":5},)",
      R"("SelectedWeaponId":"Shotgun","SavedWeaponInfos":[{"Id":"Assault","Level":2,"WasSelected":true},)",
      R"("PlayerXp":1234.56,)",
      R"("LastInterDate":"2024-05-01T18:30:05.25+02:00","LastRewardedDate":"2024-02-29T23:59:59.9999999-03:30")",
      R"("DoneTutorials":[0,2,0])",
      R"("SavedDailyDatas":[{"Type":1,"Amount":5,"CreatingDate":"2024-05-02T00:00:00+01:00","IsLocked":true},)",
      R"("ShowingOffers":[{"Id":"StarterPack","IsUnlockable":true,"StartDate":"2024-05-01T10:00:00+00:00",)",
  };
  // Each part is searched for on its own, so a failure names the fragment that changed. The dates
  // show that fractions keep only the digits they need (.25, but all seven of .9999999) and that
  // each offset is kept as given.
  for (const char* part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << "\nin " << text;
}

TEST(SaveJson, FullRecordRoundTrips) {
  const SaveInfo full = testing_support::FullSaveInfo("2.0");
  // Capturing starts before the read, so that a complaint logged during it is counted.
  LogCapture log;
  const SaveInfo read = ReadOrFail(SaveJson::Write(full));
  EXPECT_EQ(read, full);
  EXPECT_EQ(SaveJson::Write(read), SaveJson::Write(full));
  EXPECT_EQ(log.Errors(), 0);
}

TEST(SaveJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  LogCapture log;
  // The defaults carry 3.1, not the helper's own 1.0, so the BundleId check proves that a missing
  // member comes from the record passed in.
  const SaveInfo read =
      ReadOrFail(R"({"SoftCount":12,"Extra":{"a":[1,2]},"SavedStates":[{"Id":"S","Future":1}]})", SaveInfo("3.1"));
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(read.SoftCount, 12);
  EXPECT_EQ(read.BundleId, "3.1");
  EXPECT_TRUE(read.Music);
  EXPECT_TRUE(read.Sounds);
  EXPECT_EQ(read.SavedCampUpgradePrice, -1);
  EXPECT_FALSE(read.CampStatsInfos.has_value());
  EXPECT_FALSE(read.SelectedWeaponId.has_value());
  ASSERT_EQ(read.SavedStates.size(), 1u);
  EXPECT_EQ(read.SavedStates[0].Id, "S");
  EXPECT_EQ(read.SavedStates[0].DoneWavesCount, 0);
}

TEST(SaveJson, NullMembersReadAsNullOrEmpty) {
  // These defaults are filled so that a null has something to clear: were null treated like a
  // missing member, the old values would survive and the checks fail.
  SaveInfo defaults("1.0");
  defaults.CampStatsInfos.emplace();
  defaults.SelectedWeaponId = "Assault";
  defaults.SavedStates = {{"S", 1}};
  LogCapture log;
  const SaveInfo read = ReadOrFail(
      R"({"CampStatsInfos":null,"SelectedWeaponId":null,"SavedStates":null,"SelectedSkinId":null})", defaults);
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_FALSE(read.CampStatsInfos.has_value());
  EXPECT_FALSE(read.SelectedWeaponId.has_value());
  EXPECT_TRUE(read.SavedStates.empty());
  EXPECT_EQ(read.SelectedSkinId, "");
}

// A wrong member is reported by its path and keeps its default; the rest of the record loads.
TEST(SaveJson, WrongMembersAreLoggedByPathAndDefaulted) {
  LogCapture log;
  // 3000000000 is a whole number but exceeds the int maximum of 2147483647, so it is refused like
  // 1.5. 4.0 has no fractional part and is accepted as 4.
  const SaveInfo read = ReadOrFail(
      R"({"SoftCount":1.5,"HardCount":3000000000,"PlayerUpgradingStage":4.0,"Music":"no","PlayerXp":"x",)"
      R"("LastInterDate":"yesterday","SavedTowerInfos":5,"DoneTutorials":[0,"x",2],"UnlockedSkins":["a",3],)"
      R"("SavedStates":[{"Id":"a","DoneWavesCount":2},{"Id":"b","DoneWavesCount":2},{"Id":"c","DoneWavesCount":"3"}],)"
      R"("SavedWeaponInfos":[7,{"Id":"Pistol","Level":1,"WasSelected":1}],)"
      R"("ShowingOffers":[{"Id":"o","StartDate":"2024-01-01T00:00:00+01:00","EndDate":false}]})");
  const char* expected[] = {
      "SaveSystem -> Save.txt: SoftCount: expected integer",
      "SaveSystem -> Save.txt: HardCount: expected integer",
      "SaveSystem -> Save.txt: Music: expected true or false",
      "SaveSystem -> Save.txt: PlayerXp: expected number",
      "SaveSystem -> Save.txt: LastInterDate: expected ISO 8601 date-time",
      "SaveSystem -> Save.txt: SavedTowerInfos: expected list",
      "SaveSystem -> Save.txt: DoneTutorials[1]: expected integer",
      "SaveSystem -> Save.txt: UnlockedSkins[1]: expected string",
      "SaveSystem -> Save.txt: SavedStates[2].DoneWavesCount: expected integer",
      "SaveSystem -> Save.txt: SavedWeaponInfos[0]: expected object",
      "SaveSystem -> Save.txt: SavedWeaponInfos[1].WasSelected: expected true or false",
      "SaveSystem -> Save.txt: ShowingOffers[0].EndDate: expected ISO 8601 date-time",
  };
  for (const char* line : expected) EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Text();
  // The exact count rules out extra complaints, such as one about the 4.0.
  EXPECT_EQ(log.Errors(), static_cast<int>(std::size(expected)));

  EXPECT_EQ(read.SoftCount, 0);
  EXPECT_EQ(read.HardCount, 0);
  EXPECT_EQ(read.PlayerUpgradingStage, 4);
  EXPECT_TRUE(read.Music);
  EXPECT_EQ(read.LastInterDate, data::DateTime::MinValue());
  EXPECT_TRUE(read.SavedTowerInfos.empty());
  // A list element that is itself of the wrong type is dropped and the others close up: [0,"x",2]
  // leaves two entries.
  EXPECT_EQ(read.DoneTutorials,
            (std::vector{shared::TutorialType::Basic, shared::TutorialType::Basic_CurrencyCollecting}));
  EXPECT_EQ(read.UnlockedSkins, std::vector<std::string>{"a"});
  // An object with one wrong member stays in its list, so "c" is kept and only its count falls
  // back to 0.
  ASSERT_EQ(read.SavedStates.size(), 3u);
  EXPECT_EQ(read.SavedStates[2].Id, "c");
  EXPECT_EQ(read.SavedStates[2].DoneWavesCount, 0);
  ASSERT_TRUE(read.SavedWeaponInfos.has_value());
  // The 7 is dropped, so the weapon logged as index 1 of the text ends up at index 0 of the
  // record.
  ASSERT_EQ(read.SavedWeaponInfos->size(), 1u);
  EXPECT_EQ((*read.SavedWeaponInfos)[0].Level, 1);
  ASSERT_EQ(read.ShowingOffers.size(), 1u);
  EXPECT_EQ(read.ShowingOffers[0].StartDate.ToIso8601(), "2024-01-01T00:00:00+01:00");
}

TEST(SaveJson, TextThatIsNoRecordIsRefused) {
  // In order: a record cut off midway, valid JSON that is a list, valid JSON that is null, no JSON
  // at all, and a whole object with something after it.
  const char* texts[] = {R"({"SoftCount":12,"Sav)", "[1,2]", "null", "not json", "{\"a\":1} trailing"};
  for (const char* text : texts) {
    // Declared inside the loop so that a message left by one text cannot satisfy the check for the
    // next.
    std::string error;
    EXPECT_FALSE(SaveJson::Read(text, SaveInfo("1.0"), Source, error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
