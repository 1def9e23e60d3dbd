// The analytics of a real run: the pilot plays the first two states from a fresh save while a
// recording sink takes every event. Each state's events come in the order of its road (level
// start, its waves, the flag, the win), the win is reported once per load of the main scene,
// and closing the game reports the quit with the last event's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "support/AnalyticsStandIns.h"
#include "support/WholeGameTest.h"

namespace {

class AnalyticsScenario : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("analytics_scenario"); }
};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t colon; (colon = text.find(':', from)) != std::string::npos; from = colon + 1)
    parts.push_back(text.substr(from, colon - from));
  parts.push_back(text.substr(from));
  return parts;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST_F(AnalyticsScenario, TwoStatesOfAutoplaySendTheirEventsInTheOrderOfTheRoad) {
  test_support::RecordingAnalytics sink;  // outlives the game, which reports its quit last
  app::GameOptions options = options_;
  options.autoplay = true;
  options.untilState = 2;
  options.seconds = 900;
  {
    app::GameApplication game(options, &autopilot::Autopilot::Create);
    game.UseAnalyticsSink(&sink);
    ASSERT_TRUE(game.Boot());
    ASSERT_EQ(game.Run(), 0) << game.SummaryJson();
  }
  const std::vector<std::string> texts = sink.DesignTexts();
  ASSERT_FALSE(texts.empty());

  // Per state: the level start, then waves (each started wave completes before the flag opens),
  // the flag's opening; the first state only ends with the win event.
  int state = -1, openWaves = 0, starts = 0, completes = 0, wins = 0;
  bool flagOpen = false;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::vector<std::string> p = Split(text);
    if (p[0] == "level_start") {
      ++state;
      ASSERT_EQ(p.size(), 4u);
      EXPECT_EQ(p[1], std::to_string(state)) << "S is the number of states won";
      EXPECT_GE(std::stoi(p[2]), 0) << "X, the XP level";
      EXPECT_GE(std::stoi(p[3]), 0) << "T, the towers built";
      EXPECT_EQ(openWaves, 0);
      flagOpen = false;
    } else if (p[0] == "wave") {
      ASSERT_GE(state, 0) << "no wave before the level starts";
      EXPECT_EQ(p[1], std::to_string(state));
      EXPECT_FALSE(flagOpen);
      if (p[3] == "Start") {
        ++starts;
        ++openWaves;
      } else {
        ASSERT_EQ(p[3], "Complete");
        ++completes;
        --openWaves;
        EXPECT_GE(openWaves, 0) << "a wave completes only after it started";
      }
    } else if (p[0] == "capturing_allowed") {
      EXPECT_EQ(p[1], std::to_string(state));
      EXPECT_EQ(openWaves, 0) << "the flag opens with the last wave complete";
      flagOpen = true;
    } else if (p[0] == "level_win") {
      ++wins;
      ASSERT_EQ(p.size(), 5u);
      EXPECT_EQ(p[1], std::to_string(state)) << "reported before the campaign moves on";
      EXPECT_TRUE(flagOpen);
      EXPECT_GE(std::stoi(p[4]), 0) << "D, whole seconds of the device clock";
    }
  }
  EXPECT_EQ(state, 1) << "two states played";
  EXPECT_GT(starts, 2) << "the first wave and barracks";
  EXPECT_EQ(starts, completes);
  EXPECT_EQ(wins, 1) << "the second win of the same load of the main scene is not reported";
  // Towers may be bought before the attack; the first level event is the first state's start.
  const auto firstLevel = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
    return StartsWith(t, "level_") || StartsWith(t, "wave:");
  });
  ASSERT_NE(firstLevel, texts.end());
  EXPECT_TRUE(StartsWith(*firstLevel, "level_start:0:")) << *firstLevel;
  EXPECT_GT(sink.CountDesign("tower_buy:"), 0) << "the pilot builds towers";

  // The SDK's own level events: started at 0 and 1 saved states, completed once.
  EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "level started 0"), 1);
  EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "level completed 1"), 1) << "the won state is saved";
  // Closing the game: S after the two wins, W, and the name of the event before it.
  ASSERT_GE(texts.size(), 2u);
  const std::vector<std::string> quit = Split(texts.back());
  ASSERT_EQ(quit.size(), 4u) << texts.back();
  EXPECT_EQ(quit[0], "app_quit");
  EXPECT_EQ(quit[1], "2");
  EXPECT_EQ(quit[3], Split(texts[texts.size() - 2])[0]);
}

}  // namespace
