// The executable's own loop with the pilot on: --until-state ends the run once the campaign
// has that many states won (the save's included) and sets the exit code, and the summary line
// lists the attempt.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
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

}  // namespace
