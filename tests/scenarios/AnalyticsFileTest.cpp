// The analytics file of a real run from the loading scene: the pilot plays two states from a
// fresh save, and analytics.jsonl in the data folder holds one JSON object a line, in the order
// of the run: each state's level start (with the state's number), its waves, the first win, and
// the advertisements the run showed. Without advertisements the same run shows none, and the
// rewarded buttons pay nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "support/WholeGameTest.h"

namespace {

class AnalyticsFile : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("analytics_file");
    options_.startScene = "LoadingScene";
    options_.noAds = false;
    options_.autoplay = true;
    options_.untilState = 2;
    options_.seconds = 900;
  }

  // Runs the game to its end; the run's summary.
  nlohmann::json Play() {
    app::GameApplication game(options_, &autopilot::Autopilot::Create);
    EXPECT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 0) << game.SummaryJson();
    return nlohmann::json::parse(game.SummaryJson());
  }

  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDir_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(event.is_discarded()) << line;
      if (!event.is_discarded()) lines.push_back(std::move(event));
    }
    return lines;
  }

  static int Find(const std::vector<nlohmann::json>& lines, const std::string& event, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
      if (lines[i].value("event", "") == event) return i;
    return -1;
  }
};

TEST_F(AnalyticsFile, HoldsTheRunsLevelWaveWinAndAdvertisementEventsInOrder) {
  const nlohmann::json summary = Play();
  ASSERT_EQ(summary["errors"], 0);
  const std::vector<nlohmann::json> lines = Lines();
  ASSERT_FALSE(lines.empty());
  const std::string session = lines.front().value("session", "");
  EXPECT_FALSE(session.empty());

  // One level start per finished attempt of the summary, numbered by the states won before it.
  std::vector<int> levelStarts;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    EXPECT_EQ(lines[i].value("session", ""), session) << "one run, one session";
    EXPECT_TRUE(lines[i].contains("time"));
    if (lines[i]["event"] == "level_start") levelStarts.push_back(i);
  }
  size_t finished = 0;  // the next target shows in the summary as unfinished, not started
  for (const nlohmann::json& state : summary["states"]) finished += state["result"] != "unfinished";
  ASSERT_EQ(levelStarts.size(), finished);
  for (size_t k = 0; k < levelStarts.size(); ++k) {
    const nlohmann::json& args = lines[levelStarts[k]]["params"]["args"];
    ASSERT_EQ(args.size(), 3u) << lines[levelStarts[k]].dump();
    EXPECT_EQ(args[0], std::to_string(k)) << "S, the states won before";
  }
  // The first state's road: its start, a wave start and complete, then the win.
  const int waveStart = Find(lines, "wave", levelStarts[0]);
  ASSERT_GT(waveStart, levelStarts[0]);
  EXPECT_EQ(lines[waveStart]["params"]["args"][2], "Start");
  const int win = Find(lines, "level_win");
  ASSERT_GT(win, waveStart);
  ASSERT_GT(levelStarts.size(), 1u);
  EXPECT_LT(win, levelStarts[1]) << "the win comes before the next state starts";
  EXPECT_EQ(summary["states"][0]["result"], "won");

  // The win popup offered its video and the pilot watched it to the end.
  const int suggested = Find(lines, "rewarded_suggested");
  ASSERT_GE(suggested, 0);
  EXPECT_EQ(lines[suggested]["params"]["placement"], "additional_rewarded_name");
  const int shown = Find(lines, "ad_shown", win);
  ASSERT_GT(shown, win);
  EXPECT_EQ(lines[shown]["params"]["placement"], "additional_rewarded_name");
  const int closed = Find(lines, "ad_closed", shown);
  ASSERT_GT(closed, shown);
  EXPECT_EQ(lines[closed]["params"]["paid"], true);
}

TEST_F(AnalyticsFile, TheVideoIsWatchedAtEveryWinPopup) {
  options_.untilState = 3;
  Play();
  int offered = 0, paid = 0;
  for (const nlohmann::json& line : Lines()) {
    const bool doubleReward = line["params"].value("placement", "") == "additional_rewarded_name";
    offered += line["event"] == "rewarded_suggested" && doubleReward;
    paid += line["event"] == "ad_closed" && doubleReward && line["params"].value("paid", false);
  }
  EXPECT_GE(offered, 2);
  EXPECT_EQ(paid, offered);
}

TEST_F(AnalyticsFile, WithoutAdvertisementsNothingIsShownAndTheCampaignGoesOn) {
  options_.noAds = true;
  const nlohmann::json summary = Play();
  ASSERT_EQ(summary["errors"], 0);
  const std::vector<nlohmann::json> lines = Lines();
  EXPECT_EQ(Find(lines, "ad_shown"), -1);
  EXPECT_EQ(Find(lines, "interstitial_show"), -1);
  EXPECT_GE(Find(lines, "level_win"), 0);
  EXPECT_EQ(summary["states"][0]["result"], "won");
}

}  // namespace
