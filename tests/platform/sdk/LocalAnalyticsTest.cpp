/*
 * Drives LocalAnalytics against a real analytics.jsonl in a temporary folder and checks both the
 * lines it appends and the errors it logs. Tests send events, then parse the file back through the
 * fixture, so a line that is not valid JSON fails them. The later tests break the appending by a
 * half-written line or by a folder in the file's place, and expect the recorder to stop for the
 * rest of its run. A new LocalAnalytics on the same storage stands for the next run of the game,
 * and its constructor repairs the file before anything is appended.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using nlohmann::json;
using platform::core::LogCapture;
using platform::sdk::LocalAnalytics;
using platform::sdk::ProgressionStatus;
using platform::storage::AppendStep;
using platform::storage::Storage;

namespace {
class LocalAnalyticsTest : public ::testing::Test {
 protected:
  // A missing file reads as empty text here, so a test sees no lines rather than a failure to
  // read.
  std::string File() { return storage.ReadText("analytics.jsonl").value_or(""); }
  // json::parse throws on text that is not whole JSON, so a torn or merged line fails the calling
  // test by itself. The result keeps the order of the file, which is the order of the events.
  std::vector<json> Lines() {
    std::vector<json> lines;
    std::istringstream in(File());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }

  // Must stay above storage: members are built in the order of declaration, and storage takes its
  // path from this folder. Destruction runs the other way, so the folder outlives the storage.
  testing_support::TempFolder temp;
  Storage storage{temp.Path()};
};
}  // namespace

TEST_F(LocalAnalyticsTest, EveryEventIsOneLineWithTimeSessionNameAndParameters) {
  LocalAnalytics analytics(storage, "session-1");
  analytics.DesignEvent("level_start:3:5:2", 0);
  analytics.DesignEvent("interstitial_show", 1.5f);
  // The trailing colon is deliberate: the text after it is an empty argument that has to be kept,
  // so this event has five arguments and the last is "".
  analytics.DesignEvent("upgrade_buy:1:0:4:Player:", 0);
  analytics.ProgressionEvent(ProgressionStatus::Complete, "revive_button", 7);
  analytics.LevelStarted(2);
  analytics.LevelCompleted(2);
  analytics.LevelFailed(3);
  analytics.TutorialStepStarted(1);
  analytics.TutorialStepCompleted(1);
  analytics.TutorialStepFailed(4);
  analytics.SuggestedRewarded("revive_base");

  // Same order as the calls above, since the loop below compares by index. A design event is named
  // by the text before its first colon and the rest is split into args, so "level_start:3:5:2"
  // gives "level_start" with "3", "5" and "2", kept as strings.
  const std::vector<std::pair<std::string, json>> expected = {
      {"level_start", {{"text", "level_start:3:5:2"}, {"args", {"3", "5", "2"}}, {"value", 0.0}}},
      {"interstitial_show", {{"text", "interstitial_show"}, {"args", json::array()}, {"value", 1.5}}},
      {"upgrade_buy", {{"text", "upgrade_buy:1:0:4:Player:"}, {"args", {"1", "0", "4", "Player", ""}}, {"value", 0.0}}},
      {"progression", {{"status", "Complete"}, {"name", "revive_button"}, {"value", 7}}},
      {"level_started", {{"level", 2}}},
      {"level_completed", {{"level", 2}}},
      {"level_failed", {{"level", 3}}},
      {"tutorial_step_started", {{"step", 1}}},
      {"tutorial_step_completed", {{"step", 1}}},
      {"tutorial_step_failed", {{"step", 4}}},
      {"rewarded_suggested", {{"placement", "revive_base"}}},
  };
  const std::vector<json> lines = Lines();
  // Has to be an ASSERT: the loop indexes expected by the line number, so surplus lines would read
  // past its end.
  ASSERT_EQ(lines.size(), expected.size());
  // Local time with milliseconds and a signed hh:mm offset; a time ending in "Z" would not match.
  const std::regex isoTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d)");
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(lines[i]["event"], expected[i].first);
    EXPECT_EQ(lines[i]["params"], expected[i].second);
    EXPECT_EQ(lines[i]["session"], "session-1");
    EXPECT_TRUE(std::regex_match(lines[i]["time"].get<std::string>(), isoTime)) << lines[i]["time"];
  }
}

TEST_F(LocalAnalyticsTest, TextsThatAreNotUtf8AreWrittenAsAValidLine) {
  LocalAnalytics analytics(storage, "s");
  // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such a string by default.
  // The valid part after the colon must still arrive as an argument.
  analytics.DesignEvent(std::string("bad\xff:name"), 0);
  const std::vector<json> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["params"]["args"], json({"name"}));
}

// What a crash left of an unfinished append goes; the lines before it and the next run's
// lines are whole.
TEST_F(LocalAnalyticsTest, ATornLastLineIsCutWhenTheNextRunOpensTheFile) {
  {
    LocalAnalytics first(storage, "first");
    first.LevelStarted(1);
    first.LevelCompleted(1);
    // Makes the next append stop once part of its line is in the file, which is the state a crash
    // would leave.
    storage.SetAppendFaultPoint([](AppendStep step) { return step == AppendStep::HalfWritten; });
    LogCapture crash;
    first.LevelStarted(2);
    // The fault is lifted before the last event, so if that event is missing from the file it is
    // because the recorder stopped and not because the append failed again.
    storage.SetAppendFaultPoint({});
    // A crash ends the run here: nothing else it sends may land behind the torn line.
    EXPECT_TRUE(first.Stopped());
    first.LevelFailed(2);
  }
  const std::string torn = File();
  // A whole line ends in a newline, so this proves both that the tail is torn and that
  // LevelFailed(2) added nothing behind it.
  ASSERT_NE(torn.back(), '\n');

  LogCapture log;
  // The cut happens in the constructor, which is why the log is captured before it and checked
  // before any event is sent.
  LocalAnalytics second(storage, "second");
  EXPECT_TRUE(log.Contains("analytics.jsonl"));
  EXPECT_TRUE(log.Contains("cut"));
  second.SuggestedRewarded("revive_base");
  const std::vector<json> lines = Lines();
  // Two whole lines of the first run and one of the second; the torn level_started for level 2 is
  // gone.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "level_started");
  EXPECT_EQ(lines[1]["event"], "level_completed");
  EXPECT_EQ(lines[1]["session"], "first");
  EXPECT_EQ(lines[2]["event"], "rewarded_suggested");
  EXPECT_EQ(lines[2]["session"], "second");
  // torn.rfind('\n') + 1 is the length of the whole lines, and rfind(prefix, 0) == 0 holds only
  // when the file starts with them byte for byte.
  EXPECT_EQ(File().rfind(torn.substr(0, torn.rfind('\n') + 1), 0), 0u) << "earlier lines untouched";

  // A file that ends well is left as it is, and says nothing.
  LogCapture quiet;
  LocalAnalytics third(storage, "third");
  EXPECT_FALSE(quiet.Contains("cut"));
  EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnceAndTheGameGoesOn) {
  // A folder where the file should be can be neither checked nor appended to.
  std::filesystem::create_directories(storage.FullPath("analytics.jsonl"));
  LogCapture log;
  LocalAnalytics analytics(storage, "s");
  // Five events but one report: after the first failure the others must neither be recorded nor
  // log again.
  for (int i = 0; i < 5; ++i) analytics.LevelStarted(i);
  EXPECT_TRUE(analytics.Stopped());
  EXPECT_EQ(analytics.RecordedCount(), 0);
  // The storage names the problem, the analytics says what it means for the run: no more.
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_TRUE(log.Contains("analytics.jsonl"));
}

TEST_F(LocalAnalyticsTest, ARunThatCannotAppendStopsAfterItsFirstFailure) {
  LocalAnalytics analytics(storage, "s");
  analytics.LevelStarted(1);
  // The file turns into a folder mid-run (a full disk acts alike): one error, then silence.
  std::filesystem::remove(storage.FullPath("analytics.jsonl"));
  // Works only after the remove above, because a folder cannot be created while a file holds the
  // name.
  std::filesystem::create_directories(storage.FullPath("analytics.jsonl"));
  LogCapture log;
  for (int i = 0; i < 5; ++i) analytics.LevelStarted(i);
  // The one event from before the fault; failed and skipped events are not counted.
  EXPECT_EQ(analytics.RecordedCount(), 1);
  EXPECT_EQ(log.Errors(), 2);  // the storage's reason and the analytics' consequence
}
