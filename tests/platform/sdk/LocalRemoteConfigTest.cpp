/*
 * Checks LocalRemoteConfig, which serves values from remote_config.json through typed getters once
 * a delay has passed. A test writes the file, starts the configuration in a World and steps frames
 * by hand, so time moves only as the test says. Until the configuration is ready the getters give
 * the caller's default; at readiness the listeners are called once. The other tests cover values
 * of the wrong type, files that cannot be used, and removal from the world. The file has to be
 * written before Start, since its errors are already logged when Start returns.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "support/OddFiles.h"

using platform::core::LogCapture;
using platform::core::World;
using platform::sdk::IRemoteConfig;
using platform::sdk::LocalRemoteConfig;
using platform::storage::Storage;

namespace {
class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  // A failing ASSERT in a helper leaves only the helper, so the test itself would carry on with
  // the file unwritten.
  void WriteFile(const std::string& text) { ASSERT_TRUE(storage.WriteText("remote_config.json", text)); }
  // The returned pointer is a local of the test, so it is destroyed before the fixture's world and
  // its destructor can still uninstall from it.
  std::unique_ptr<LocalRemoteConfig> Start(double delay) {
    auto config = std::make_unique<LocalRemoteConfig>(storage, delay);
    config->Install(world);
    return config;
  }
  // dt is the frame's unscaled length; the delay counts it in full even when timeScale is 0.
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) world.Frame(dt);
  }

  testing_support::TempFolder temp;
  Storage storage{temp.Path()};
  World world;
};
}  // namespace

TEST_F(LocalRemoteConfigTest, TurnsReadyAfterTheDelayInRealTimeAndCallsListenersOnce) {
  WriteFile(R"({"I_INTERSTITIAL_TIMER": 30})");
  auto config = Start(1.0);
  EXPECT_EQ(world.Facility<IRemoteConfig>(), config.get());
  int calls = 0;
  config->AddReadyListener([&] { ++calls; });
  // The pause popup stops game time; the configuration still arrives.
  world.time().timeScale = 0;
  // 2 x 0.4 s is 0.8 s, still short of the 1 s delay; the third frame makes 1.2 s and crosses it.
  Frames(2, 0.4f);
  EXPECT_FALSE(config->IsReady());
  EXPECT_EQ(config->GetInt("I_INTERSTITIAL_TIMER", 120), 120) << "values stay hidden until ready";
  EXPECT_EQ(calls, 0);
  Frames(1, 0.4f);
  EXPECT_TRUE(config->IsReady());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(config->GetInt("I_INTERSTITIAL_TIMER", 120), 30);
  Frames(5, 0.4f);
  EXPECT_EQ(calls, 1);
  // An id of 0 means that the listener was not registered. The frame that follows proves that it
  // is not called later either.
  EXPECT_EQ(config->AddReadyListener([&] { ++calls; }), 0) << "too late to hear readiness";
  Frames(1, 0.4f);
  EXPECT_EQ(calls, 1);
}

TEST_F(LocalRemoteConfigTest, ListenersRemovedBeforeOrWhileFiringAreRespected) {
  // Even a delay of 0 needs a frame to turn ready, which leaves room to add and remove listeners
  // after Start.
  auto config = Start(0.0);
  std::vector<std::string> heard;
  const int removedEarly = config->AddReadyListener([&] { heard.push_back("early"); });
  // The ids are captured by reference because they are known only after AddReadyListener returns.
  // Both are set before the frame that fires the listeners.
  int self = 0;
  int later = 0;
  // As the container bridge does: remove yourself from inside the call, and another one too.
  self = config->AddReadyListener([&] {
    heard.push_back("self");
    config->RemoveReadyListener(self);
    config->RemoveReadyListener(later);
  });
  later = config->AddReadyListener([&] { heard.push_back("later"); });
  config->AddReadyListener([&] { heard.push_back("last"); });
  config->RemoveReadyListener(removedEarly);
  Frames(1, 0.016f);
  // "early" was removed before firing and "later" during it, before its turn. "last" must still be
  // heard, so removing entries in mid-call may not make the walk skip one.
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "last"}));
}

TEST_F(LocalRemoteConfigTest, NeverReadyKeepsDefaultsForTheWholeRun) {
  WriteFile(R"({"B_ENABLE_SHOP": false})");
  auto config = Start(LocalRemoteConfig::NeverReady);
  bool heard = false;
  config->AddReadyListener([&] { heard = true; });
  // Ten minutes of game frames; a large but finite delay could pass here, NeverReady may not.
  Frames(600, 1.0f);
  EXPECT_FALSE(config->IsReady());
  EXPECT_FALSE(heard);
  // The file says false, so getting true shows that the default was used and not the loaded value.
  EXPECT_TRUE(config->GetBool("B_ENABLE_SHOP", true));
}

TEST_F(LocalRemoteConfigTest, TypedGettersGiveTheDefaultForAWrongTypeAndNameTheKey) {
  WriteFile(R"({"b": true, "i": 7, "whole": 2.0, "fraction": 2.5, "d": 1.25, "s": "text",
                "list": [{"Id": "a"}], "one": 1, "big": 1e12})");
  auto config = Start(0.0);
  Frames(1, 0.016f);
  ASSERT_TRUE(config->IsReady());
  // Only top-level keys count: "list" is one value and the "Id" inside it is none.
  EXPECT_EQ(config->ValueCount(), 9u);

  struct Case {
    const char* what;
    std::function<bool()> check;
    // Holds the key with its quotes, as the message prints it, so that a short key such as "s"
    // cannot match some other word of the log.
    const char* errorKey;  // null: no error expected
  };
  // A wrongly typed key is logged only at its first bad read, so no two failing cases may share a
  // key: the second would find no error. Good reads of the same key do not use up that report, as
  // "s", "b" and "i" show.
  const std::vector<Case> cases = {
      {"bool", [&] { return config->GetBool("b", false) == true; }, nullptr},
      {"int", [&] { return config->GetInt("i", 0) == 7; }, nullptr},
      {"whole number as int", [&] { return config->GetInt("whole", 0) == 2; }, nullptr},
      {"int as double", [&] { return config->GetDouble("i", 0) == 7.0; }, nullptr},
      {"double", [&] { return config->GetDouble("d", 0) == 1.25; }, nullptr},
      {"string", [&] { return config->GetString("s", "x") == "text"; }, nullptr},
      {"list as its JSON text", [&] { return config->GetString("list", "x") == R"([{"Id":"a"}])"; }, nullptr},
      {"missing key", [&] { return config->GetInt("absent", 5) == 5; }, nullptr},
      {"fraction as int", [&] { return config->GetInt("fraction", 9) == 9; }, "\"fraction\""},
      {"out of range int", [&] { return config->GetInt("big", 9) == 9; }, "\"big\""},
      {"number as bool", [&] { return config->GetBool("one", false) == false; }, "\"one\""},
      {"string as int", [&] { return config->GetInt("s", 3) == 3; }, "\"s\""},
      {"bool as double", [&] { return config->GetDouble("b", 0.5) == 0.5; }, "\"b\""},
      {"number as string", [&] { return config->GetString("i", "dflt") == "dflt"; }, "\"i\""},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the error count from carrying over to the next.
    LogCapture log;
    EXPECT_TRUE(c.check()) << c.what;
    if (c.errorKey) {
      EXPECT_EQ(log.Errors(), 1) << c.what;
      EXPECT_TRUE(log.Contains(c.errorKey)) << c.what << ": " << log.Text();
    } else {
      EXPECT_EQ(log.Errors(), 0) << c.what << ": " << log.Text();
    }
  }
}

// The game reads some keys every frame: a wrongly typed value is logged once per key, then
// only counted, and every read still gives the default.
TEST_F(LocalRemoteConfigTest, AWronglyTypedValueIsLoggedOnceThenCounted) {
  WriteFile(R"({"flag": "yes", "count": 2.5, "good": true})");
  auto config = Start(0.0);
  Frames(1, 0.016f);
  LogCapture log;
  for (int frame = 0; frame < 600; ++frame) {
    EXPECT_FALSE(config->GetBool("flag", false));
    EXPECT_EQ(config->GetInt("count", 4), 4);
    EXPECT_TRUE(config->GetBool("good", false));
  }
  // The report is held per key and not per getter, so this read adds to the count but logs
  // nothing.
  EXPECT_EQ(config->GetInt("flag", 1), 1);  // another getter, the same faulty key
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("key \"flag\": expected true or false, got a string; using the default")) << log.Text();
  EXPECT_TRUE(log.Contains("key \"count\": expected an integer, got 2.5")) << log.Text();
  // 600 frames x 2 faulty reads + the one GetInt on "flag" = 1201; reads of "good" do not count.
  EXPECT_EQ(config->WrongTypeReads(), 1201);
}

TEST_F(LocalRemoteConfigTest, ABrokenOrMissingFileGivesNoValues) {
  struct Case {
    const char* what;
    const char* text;  // null: no file
    bool error;
  };
  for (const Case& c : {Case{"cut short", R"({"I_INTERSTITIAL_TIMER": )", true}, Case{"not an object", "[1, 2]", true},
                        Case{"no file", nullptr, false}}) {
    // The rounds share one folder, so the last case has to delete what the case before it wrote.
    if (c.text)
      WriteFile(c.text);
    else
      std::filesystem::remove(temp.Path() / "remote_config.json");
    // Must come before Start, where the file's error is logged.
    LogCapture log;
    auto config = Start(0.0);
    EXPECT_EQ(log.Errors(), c.error ? 1 : 0) << c.what;
    if (c.error) {
      EXPECT_TRUE(log.Contains("remote_config.json")) << c.what << ": " << log.Text();
    }
    Frames(1, 0.016f);
    // A file without usable values does not hold back readiness: listeners still fire and the
    // getters fall back to their defaults.
    EXPECT_TRUE(config->IsReady()) << c.what;
    EXPECT_EQ(config->ValueCount(), 0u) << c.what;
    EXPECT_EQ(config->GetInt("I_INTERSTITIAL_TIMER", 120), 120) << c.what;
  }
}

TEST_F(LocalRemoteConfigTest, UninstallRemovesTheFacilityAndStopsCounting) {
  auto config = Start(1.0);
  config->Uninstall();
  EXPECT_EQ(world.Facility<IRemoteConfig>(), nullptr);
  // 3 s is well beyond the 1 s delay, so a configuration still counting would be ready by now.
  Frames(3, 1.0f);
  EXPECT_FALSE(config->IsReady());
  // Installing again gives the destructor something to remove; without it, reset would run on a
  // configuration already uninstalled.
  config->Install(world);
  config.reset();  // the destructor uninstalls
  EXPECT_EQ(world.Facility<IRemoteConfig>(), nullptr);
  Frames(3, 1.0f);  // no hook left behind to call into freed memory
}

TEST_F(LocalRemoteConfigTest, AFileThatIsNotARegularFileOrTooLargeGivesNoValuesAtOnce) {
  for (const test_support::OddFile kind : test_support::AllOddFiles) {
    SCOPED_TRACE(test_support::NameOf(kind));
    // The class's own size limit is handed in, so the test follows if MaxFileBytes changes.
    ASSERT_TRUE(
        test_support::MakeOddFile(temp.Path() / LocalRemoteConfig::FileName, kind, LocalRemoteConfig::MaxFileBytes));
    LogCapture log;
    auto config = Start(0.0);
    // Exactly one error for each kind of file, logged by the time Start returns and before a frame
    // has run.
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("remote_config.json: " + std::string(test_support::RefusalOf(kind)))) << log.Text();
    Frames(1, 0.016f);
    EXPECT_TRUE(config->IsReady());
    EXPECT_EQ(config->ValueCount(), 0u);
  }
}
