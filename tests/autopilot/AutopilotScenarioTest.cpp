// The shipped main scene from a fresh save, headless, played by the autopilot alone: it must
// start the attack, survive the waves, take the flag and win the first enemy-held state
// within a limit of game time, without an error logged on the way.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "autopilot/Autopilot.h"
#include "campaign/StatesManager.h"
#include "platform/core/Log.h"
#include "shared/Debugger.h"
#include "support/WholeGameTest.h"

namespace {

class AutopilotScenario : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("autopilot_scenario"); }
  campaign::StatesManager* States() {
    app::MainContext* context = game_->mainContext();
    return context ? context->injector().Get<campaign::StatesManager>() : nullptr;
  }
};

TEST_F(AutopilotScenario, FromAFreshSaveThePilotWinsTheFirstState) {
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  {
    autopilot::Autopilot pilot(game_->world(), game_->scriptedTouches(), game_->input(), game_->events());
    ASSERT_NE(States(), nullptr);
    EXPECT_EQ(States()->CurrentEnemyStateNum(), 0);

    const float limit = 360;  // game seconds
    std::string lastStatus;
    std::string trail;  // what the pilot did, for the failure message
    int won = 0;
    for (int frame = 0; frame < static_cast<int>(limit / kDt) && won < 1; ++frame) {
      pilot.Update(kDt);
      game_->Frame(kDt);
      if (pilot.Status() != lastStatus) {
        lastStatus = pilot.Status();
        trail += std::to_string(static_cast<int>(game_->world().time().time)) + "s " + lastStatus + "\n";
      }
      if (frame % 30 == 0)
        if (auto* states = States()) won = states->CurrentEnemyStateNum();
    }
    EXPECT_EQ(won, 1) << "the pilot did not win State_1 in " << limit << " game seconds; it did:\n"
                      << trail.substr(trail.size() > 4000 ? trail.size() - 4000 : 0);
    // Let the win look and the saves finish.
    for (int frame = 0; frame < 240; ++frame) {
      pilot.Update(kDt);
      game_->Frame(kDt);
    }
    shared::Debugger::ForceLog("AutopilotScenario -> won State_1 at " +
                               std::to_string(static_cast<int>(game_->world().time().time)) + " game s");
  }
  game_.reset();
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
