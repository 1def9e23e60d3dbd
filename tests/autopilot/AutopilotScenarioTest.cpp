// The shipped main scene from a fresh save, headless, played by the autopilot alone: it must
// start the attack, survive the waves, take the flag and win the first enemy-held state
// within a limit of game time, without an error logged on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "autopilot/Autopilot.h"
#include "campaign/StatesManager.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr float kDt = 1.f / 60;

campaign::StatesManager* FindStates(app::GameApplication& game) {
  for (auto* scene : game.world().scenes())
    for (auto* o : scene->GetRootGameObjects())
      if (auto* r = o->GetComponent<app::MainContextRoot>())
        if (r->context()) return r->context()->injector().Get<campaign::StatesManager>();
  return nullptr;
}

TEST(AutopilotScenario, FromAFreshSaveThePilotWinsTheFirstState) {
  const fs::path dataDir = fs::temp_directory_path() / ("autopilot_scenario_" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  app::GameOptions options;
  options.headless = true;
  options.contentDir = GAME_CONTENT_DIR;
  options.dataDir = dataDir.string();
  options.startScene = "MainScene";
  platform::core::LogCapture log;
  {
    app::GameApplication game(options);
    ASSERT_TRUE(game.Boot());
    autopilot::Autopilot pilot(game.world(), game.scriptedTouches());
    ASSERT_NE(FindStates(game), nullptr);
    EXPECT_EQ(FindStates(game)->CurrentEnemyStateNum(), 0);

    const float limit = 360;  // game seconds
    std::string lastStatus;
    std::string trail;  // what the pilot did, for the failure message
    int won = 0;
    for (int frame = 0; frame < static_cast<int>(limit / kDt) && won < 1; ++frame) {
      pilot.Update(kDt);
      game.Frame(kDt);
      if (pilot.Status() != lastStatus) {
        lastStatus = pilot.Status();
        trail += std::to_string(static_cast<int>(game.world().time().time)) + "s " + lastStatus + "\n";
      }
      if (frame % 30 == 0)
        if (auto* states = FindStates(game)) won = states->CurrentEnemyStateNum();
    }
    EXPECT_EQ(won, 1) << "the pilot did not win State_1 in " << limit << " game seconds; it did:\n"
                      << trail.substr(trail.size() > 4000 ? trail.size() - 4000 : 0);
    // Let the win look and the saves finish.
    for (int frame = 0; frame < 240; ++frame) {
      pilot.Update(kDt);
      game.Frame(kDt);
    }
    std::printf("autopilot won State_1 at %.0f game s\n", game.world().time().time);
  }
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  fs::remove_all(dataDir);
}

}  // namespace
