// The pilot through the upgrade tutorial on the shipped content: the win of the tutorial's
// state brings it up, he taps the framed HUD button and then the framed weapon's upgrade
// (coins or a video), play goes on, the next state is won, and the save holds the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "support/WholeGameTest.h"

namespace {

class UpgradeTutorialAutoplay : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("upgrade_tutorial_autoplay"); }
};

TEST_F(UpgradeTutorialAutoplay, ThePilotFollowsItAndTheSaveHoldsIt) {
  app::GameOptions options = options_;
  options.autoplay = true;
  options.noAds = false;  // a weapon level the coins do not pay is bought with a video
  // The shipped scene shows the tutorial once the second state's win popup closes: the
  // third state is played after it.
  options.untilState = 3;
  options.seconds = 1500;
  {
    app::GameApplication game(options, &autopilot::Autopilot::Create);
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 0) << game.SummaryJson();
    const auto summary = nlohmann::json::parse(game.SummaryJson());
    EXPECT_EQ(summary["errors"], 0);
    // Every attempt is listed, the next state's unfinished one as well: the third is won.
    const auto& states = summary["states"];
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const auto& s) {
      return s["id"] == "State_3" && s["result"] == "won";
    })) << states.dump();
  }
  std::ifstream file(dataDir_ / "Saves" / "Save.txt");
  ASSERT_TRUE(file.good());
  const auto save = nlohmann::json::parse(file);
  const auto done = save["DoneTutorials"].get<std::vector<int>>();
  EXPECT_NE(std::find(done.begin(), done.end(), 1), done.end()) << save["DoneTutorials"].dump();
}

}  // namespace
