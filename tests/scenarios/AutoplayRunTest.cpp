// The executable's own loop with the pilot on: --until-state ends the run once the campaign
// has that many states won (the save's included) and sets the exit code, and the summary line
// lists the attempt.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "support/WholeGameTest.h"

namespace {

class AutoplayRun : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("autoplay_run"); }
};

TEST_F(AutoplayRun, UntilStateStopsAtTheWinAndCountsTheSavedProgress) {
  app::GameOptions options = options_;
  options.autoplay = true;
  options.untilState = 1;
  options.seconds = 400;
  {
    app::GameApplication game(options, &autopilot::Autopilot::Create);
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 0) << game.SummaryJson();
    EXPECT_LT(game.world().time().time, 400) << "the run stops at the win, not at the time limit";
    const auto summary = nlohmann::json::parse(game.SummaryJson());
    ASSERT_FALSE(summary["states"].empty());
    EXPECT_EQ(summary["states"][0]["id"], "State_1");
    EXPECT_EQ(summary["states"][0]["result"], "won");
    EXPECT_GT(summary["states"][0]["kills"].get<int>(), 0);
    int byKind = 0;
    for (const auto& [kind, n] : summary["states"][0]["killsByKind"].items()) byKind += n.get<int>();
    EXPECT_EQ(byKind, summary["states"][0]["kills"].get<int>()) << "every kill is of some kind";
    EXPECT_GT(summary["states"][0]["killsByKind"].value("Default", 0), 0);
    EXPECT_EQ(summary["errors"], 0);
  }
  {
    // The first state is won in the save already: nothing left to do.
    app::GameApplication game(options, &autopilot::Autopilot::Create);
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 0);
    EXPECT_LT(game.world().time().time, 5);
  }
  {
    // Not enough time for the next state: the run ends first, and says so.
    options.untilState = 2;
    options.seconds = 5;
    app::GameApplication game(options, &autopilot::Autopilot::Create);
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 1);
  }
}

// From the middle of the campaign on the pilot meets spiders, which split, and planes, which
// it has to shoot down; the states before have neither.
TEST_F(AutoplayRun, SpidersAndPlanesJoinTheCampaignFromItsMiddleAndAreBeaten) {
  app::GameOptions options = options_;
  options.autoplay = true;
  options.untilState = 8;
  options.seconds = 3000;
  app::GameApplication game(options, &autopilot::Autopilot::Create);
  ASSERT_TRUE(game.Boot());
  ASSERT_EQ(game.Run(), 0) << game.SummaryJson();
  const auto summary = nlohmann::json::parse(game.SummaryJson());
  EXPECT_EQ(summary["errors"], 0);
  // A state lost once is replayed from its saved waves: what its attempts met adds up.
  std::map<std::string, nlohmann::json> won;
  std::map<std::string, int> spiderKills, children, planes;
  for (const auto& state : summary["states"]) {
    const std::string id = state["id"].get<std::string>();
    if (state["result"] == "won") won[id] = state;
    spiderKills[id] += state["killsByKind"].value("Spider_Lvl_1", 0);
    children[id] += state["spiderChildren"].get<int>();
    planes[id] += state["killsByKind"].value("Plane", 0);
  }
  for (const char* early : {"State_1", "State_2", "State_3", "State_4", "State_5"}) {
    SCOPED_TRACE(early);
    ASSERT_TRUE(won.count(early));
    EXPECT_EQ(children[early], 0);
    EXPECT_EQ(planes[early], 0);
  }
  for (const char* later : {"State_6", "State_7", "State_8"}) {
    SCOPED_TRACE(later);
    ASSERT_TRUE(won.count(later));
    EXPECT_GT(spiderKills[later], 0);
    EXPECT_GT(children[later], 0) << "a spider shot dead splits";
  }
  for (const char* withPlanes : {"State_7", "State_8"}) EXPECT_GE(planes[withPlanes], 1);
}

}  // namespace
