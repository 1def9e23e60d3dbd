// The whole campaign, headless, from a fresh save: for every state in turn the game is
// started again on the saved progress, the camp must stand where the last won state left it,
// the soldier walks onto the attack point the camp's state shows, the attack runs with every
// attacker struck down as soon as it appears (the debug panel's kill-all), and the flag must
// open after exactly the state's enemies died and then fall to the soldier. This is what
// proves each generated state can be won: waves that never end, an unreachable flag or a
// barrack outside its state would stop the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <glm/glm.hpp>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "campaign/EnemiesStateView.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/IEnemy.h"
#include "campaign/StateFlag.h"
#include "campaign/StatesManager.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "platform/core/Log.h"
#include "platform/ioc/Connections.h"
#include "platform/physics/Rigidbody.h"
#include "platform/spline/SplineFollower.h"
#include "shared/Signals.h"
#include "support/WholeGameTest.h"

namespace fs = std::filesystem;

namespace content_tests {
namespace {

class CampaignPlaythrough : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("content_playthrough"); }
};

// The run checks what the waves are, not their pace: every barrack spawns at once, the
// first wave leaves the gates together and the flags change hands quickly.
void FastForward(campaign::EnemiesStateView& state) {
  state.attackRange = 30;
  state.flag->capturingSpeedEnemyFlag *= 4;
  state.flag->capturingSpeedPlayerFlag *= 4;
  state.gatesMovingTime = 0.1f;
  for (size_t w = 1; w < state.attackWaveObjects.size(); ++w) {
    auto* barrack = state.attackWaveObjects[w]->GetComponent<campaign::EnemyBarrackView>();
    barrack->startDelay = 0.1f;
    for (auto& stage : barrack->spawnStages) stage.SpawnRate = 30;
  }
}

int EnemiesOf(const campaign::EnemiesStateView& state) {
  int count = state.firstWaveContainer->transform().childCount();
  for (size_t w = 1; w < state.attackWaveObjects.size(); ++w)
    for (const auto& stage : state.attackWaveObjects[w]->GetComponent<campaign::EnemyBarrackView>()->spawnStages)
      count += stage.Count;
  return count;
}

TEST_F(CampaignPlaythrough, EveryStateCanBeWonInTurnAndIsRememberedAcrossRestarts) {
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  const int total = static_cast<int>(context_->injector().Get<campaign::StatesManager>()->States().size());
  ASSERT_GE(total, 12);
  // This run is about the states: the upgrade tutorial, which stops play at its state until
  // a weapon is upgraded, counts as done (its own tests play it).
  context_->injector().Get<data::DataManager>()->AddDoneTutorial(shared::TutorialType::Upgrade, true);

  for (int won = 0; won < total; ++won) {
    // Until the win sequence (camp move, next attack point) is in the scene, the next state
    // is played after a restart, which is also what proves the progress was saved.
    if (won > 0) {
      ASSERT_NO_FATAL_FAILURE(Boot());
    }
    auto& in = context_->injector();
    auto* states = in.Get<campaign::StatesManager>();
    ASSERT_EQ(states->CurrentEnemyStateNum(), won);
    auto* target = dynamic_cast<campaign::EnemiesStateView*>(states->CurrentEnemyState());
    ASSERT_NE(target, nullptr);
    SCOPED_TRACE(target->id);
    Frames(0.5f);

    // The camp stands at the stop of the last won state.
    auto* common = in.Get<data::CommonOptions>();
    auto* follower = common->CampFollower->GetComponent<platform::spline::SplineFollower>();
    if (won > 0) {
      const auto* last = dynamic_cast<const campaign::IEnemyState*>(states->GetCurrentPlayerState());
      ASSERT_NE(last, nullptr);
      const glm::vec3 stop = follower->path()->EvaluatePosition(last->CampSplinePosition());
      EXPECT_LT(glm::length(common->CampFollower->transform().position() - stop), 0.05f);
    }

    // The attack point of the camp's state starts the attack on the target.
    auto* campState = dynamic_cast<platform::core::Component*>(states->GetCurrentPlayerState());
    ASSERT_NE(campState, nullptr);
    if (auto* lastWon = dynamic_cast<campaign::EnemiesStateView*>(campState)) {
      // The soldier starts in front of the last won flag, as the game will place him once
      // it does; until then he would walk up from home every time.
      const glm::vec3 flag = lastWon->flag->transform().position();
      soldier_->GetComponent<platform::physics::Rigidbody>()->MovePosition({flag.x, 0.f, flag.z - 1.f});
      Frames(0.2f);
    }
    platform::core::Transform* attackPoint = campState->transform().Find("AttackPoint");
    ASSERT_NE(attackPoint, nullptr);
    EXPECT_TRUE(attackPoint->gameObject().activeInHierarchy());
    const int expectedDeaths = EnemiesOf(*target);
    FastForward(*target);
    int attackStarts = 0, deaths = 0, flagOpenings = 0;
    platform::ioc::Connections listen;
    listen.Listen(in.Get<shared::StartAttackSignal>(), [&] { ++attackStarts; });
    listen.Listen(in.Get<shared::EnemyDeadSignal>(), [&](campaign::IEnemy*) { ++deaths; });
    listen.Listen(in.Get<shared::FlagCapturingAllowedSignal>(), [&] { ++flagOpenings; });
    ASSERT_TRUE(WalkTo(attackPoint->position(), 0.4f, 120)) << "never reached the attack point";
    for (int i = 0; i < 10 && attackStarts == 0; ++i) Frames(0.5f);
    ASSERT_EQ(attackStarts, 1);

    auto* killAll = in.Get<shared::KillAllEnemiesSignal>();
    for (int step = 0; step < 2400 && flagOpenings == 0; ++step) {
      DeclinePopups(0.25f);  // a level rise may offer a weapon meanwhile
      killAll->Dispatch();
    }
    ASSERT_EQ(flagOpenings, 1) << deaths << " of " << expectedDeaths << " died; " << log.Text();
    EXPECT_EQ(deaths, expectedDeaths) << "the flag opens once every enemy of the state is dead";

    // The levels reached in the battle offer their weapons, one popup after another.
    while (DeclinePopups(1)) {}
    ASSERT_TRUE(WalkTo(target->flag->transform().position(), 0.8f, 60)) << "never reached the flag";
    for (int i = 0; i < 40 && states->CurrentEnemyStateNum() == won; ++i) Frames(0.5f);
    ASSERT_EQ(states->CurrentEnemyStateNum(), won + 1) << "the flag was not captured";
    listen.DisconnectAll();
    Frames(1);  // the win and its saves
    ASSERT_EQ(log.Errors(), 0) << log.Text();
  }
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
}  // namespace content_tests
