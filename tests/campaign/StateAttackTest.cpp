// The attack of the current state: the first wave of fakes becomes pooled marchers leaving
// one by one, the tower points pop up in turn, the gates sink; the flag opens only when no
// attacker is alive and no barrack is left, and its capture reports the win once.
#include <gtest/gtest.h>

#include "StateTestScene.h"
#include "campaign/FakeEnemy.h"
#include "data/DateManager.h"
#include "platform/core/Log.h"

using campaign_test::RecordingEnemy;
using campaign_test::StateScene;
using platform::core::GameObject;

namespace {

TEST(StateAttack, TurnsTheFirstWaveIntoPooledMarchersNearestFirst) {
  StateScene f;
  f.Build();
  f.state->minMaxSplineOffset = {-1, 1};
  f.signal<shared::StartAttackSignal>().Dispatch();

  EXPECT_EQ(f.waveStarted, 3);
  EXPECT_FALSE(f.firstWave->activeSelf());
  EXPECT_TRUE(f.state->AttackingFakeEnemies().empty());
  std::vector<RecordingEnemy*> alive = f.Alive();
  ASSERT_EQ(alive.size(), 3u);
  // Marchers stand where their fakes stood; with attackRange 2 and gatesMovingTime 1 they
  // leave at 1.0, 1.5 and 2.0 s, the one nearest the attack position first.
  std::vector<std::pair<float, float>> byDelay;
  for (RecordingEnemy* enemy : alive) {
    EXPECT_EQ(enemy->orders, 1);
    EXPECT_TRUE(enemy->attackingCamp);
    EXPECT_FALSE(enemy->orderWithInvis);
    EXPECT_GE(enemy->offset, -1.f);
    EXPECT_LE(enemy->offset, 1.f);
    byDelay.emplace_back(enemy->delay, enemy->transform().position().x);
  }
  std::sort(byDelay.begin(), byDelay.end());
  EXPECT_FLOAT_EQ(byDelay[0].first, 1.0f);
  EXPECT_FLOAT_EQ(byDelay[1].first, 1.5f);
  EXPECT_FLOAT_EQ(byDelay[2].first, 2.0f);
  EXPECT_FLOAT_EQ(byDelay[0].second, 2.f);
  EXPECT_FLOAT_EQ(byDelay[2].second, 6.f);

  std::vector<std::string> fakeNames;
  for (GameObject* fake : f.fakes) fakeNames.push_back(fake->name);
  f.world.Frame(StateScene::kFrame);
  for (const std::string& name : fakeNames) EXPECT_EQ(f.world.Find(name), nullptr) << "fakes are destroyed";
}

TEST(StateAttack, AFakeOfAnUnknownTypeMarchesAsTheDefaultEnemy) {
  StateScene f;
  f.Build();
  auto* fake = f.fakes[0]->GetComponent<campaign::FakeEnemy>();
  fake->Type = static_cast<shared::EnemyType>(999);
  platform::core::LogCapture log;
  f.state->InitEnemies();  // as the state's registration does
  EXPECT_EQ(fake->Type, shared::EnemyType::Default);
  EXPECT_EQ(log.Errors(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("North/FirstWave/Fake6: Type: 999 is no enemy type with a template; using Default"))
      << log.Text();
  f.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(f.Alive().size(), 3u) << "every fake became a marcher the state can kill";
  EXPECT_EQ(log.Errors(), 1) << log.Text();
}

TEST(StateAttack, TowerPointsPopUpInTurnAndTheGatesSink) {
  StateScene f;
  f.Build();
  f.signal<shared::StartAttackSignal>().Dispatch();
  GameObject& first = *f.state->towerPoints[0];
  GameObject& second = *f.state->towerPoints[1];
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  f.Frames(0.5f);
  EXPECT_NEAR(first.transform().localScale().x, 1.f, 1e-3f);
  EXPECT_LT(second.transform().localScale().x, 0.05f) << "the second waits for the first";
  EXPECT_LT(f.gates->transform().position().y, -0.1f);
  EXPECT_GT(f.gates->transform().position().y, -2.9f) << "still sinking";
  f.Frames(0.6f);
  EXPECT_NEAR(second.transform().localScale().x, 1.f, 1e-3f);
  EXPECT_NEAR(f.gates->transform().position().y, -3.f, 1e-3f);
}

TEST(StateAttack, OtherStatesAndPlayedFirstWavesStayPut) {
  StateScene f;
  f.Build({{"North", 1}});
  f.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_TRUE(f.Alive().empty()) << "a played first wave does not march again";
  EXPECT_EQ(f.waveStarted, -1);
  EXPECT_TRUE(f.state->towerPoints[0]->activeSelf());

  StateScene g;
  g.Build({{"North", 2}});  // North won: South is current and has no first wave
  g.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_NEAR(g.gates->transform().position().y, -3.f, 1e-4f) << "the won state's gates move only once";
  EXPECT_EQ(g.waveStarted, -1);
}

TEST(StateAttack, OpensTheFlagOnlyWhenNoAttackerAndNoBarrackIsLeft) {
  StateScene f;
  f.Build();
  f.signal<shared::StartAttackSignal>().Dispatch();
  std::vector<RecordingEnemy*> alive = f.Alive();
  f.Kill(*alive[0]);
  f.Kill(*alive[1]);
  EXPECT_FALSE(f.flag.flag->IsCapturingAllowed());

  // A barrack still spawning holds the flag back even when the field is clear.
  GameObject& barrackObject = f.world.CreateGameObject("SpawningBarrack");
  auto* barrack = barrackObject.AddComponent<campaign::EnemyBarrackView>();
  f.gameModel().EnemySpawningBarracks().push_back(barrack);
  f.Kill(*alive[2]);
  EXPECT_FALSE(f.flag.flag->IsCapturingAllowed());
  EXPECT_EQ(f.flagAllowed, 0);

  f.gameModel().EnemySpawningBarracks().clear();
  f.signal<shared::EnemyDeadSignal>().Dispatch(nullptr);
  EXPECT_TRUE(f.flag.flag->IsCapturingAllowed());
  EXPECT_TRUE(f.flag.ring->activeSelf());
  EXPECT_EQ(f.flagAllowed, 1);
  EXPECT_EQ(f.flagDirection, 1);
  f.signal<shared::EnemyDeadSignal>().Dispatch(nullptr);
  EXPECT_EQ(f.flagAllowed, 1) << "opened once";
}

// For analytics the first wave starts with the attack, and the flag's opening ends the last
// wave and reports that capturing is allowed, each once.
TEST(StateAttack, TheFirstWaveStartsAndTheOpenedFlagCompletesTheWaveForAnalytics) {
  StateScene f;
  f.Build();
  data::DateManager& clock = *f.in.Get<data::DateManager>();
  const data::DateTime start = *data::DateTime::FromParts(2025, 6, 1, 9, 0, 0);
  clock.SetNow(start);
  f.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(f.analytics().DesignTexts(), std::vector<std::string>{"wave:0:0:Start"});
  clock.SetNow(start.AddSeconds(61));
  for (RecordingEnemy* enemy : f.Alive()) f.Kill(*enemy);
  f.signal<shared::EnemyDeadSignal>().Dispatch(nullptr);
  EXPECT_EQ(f.analytics().DesignTexts(),
            (std::vector<std::string>{"wave:0:0:Start", "wave:0:0:Complete:61", "capturing_allowed:0:1:0"}));
}

TEST(StateAttack, TheCapturedFlagReportsTheWinOnce) {
  StateScene f;
  f.Build();
  f.signal<shared::StartAttackSignal>().Dispatch();
  for (RecordingEnemy* enemy : f.Alive()) f.Kill(*enemy);
  ASSERT_TRUE(f.flag.flag->IsCapturingAllowed());

  f.flag.flag->OnTriggerEnterEvent(*f.player);
  f.Frames(1.9f);
  EXPECT_EQ(f.wins, 0);
  f.Frames(0.2f);
  EXPECT_EQ(f.attackFinished, 1);
  EXPECT_EQ(f.wins, 1);
  EXPECT_EQ(f.states().CurrentEnemyState(), static_cast<campaign::IEnemyState*>(f.nextState));

  f.flag.flag->OnTriggerExitEvent(*f.player);
  f.flag.flag->OnTriggerEnterEvent(*f.player);
  f.Frames(3.f);
  EXPECT_EQ(f.attackFinished, 1);
  EXPECT_EQ(f.wins, 1);
  EXPECT_FALSE(f.flag.flag->IsCapturingAllowed()) << "closed again once the player's cloth is up";
}

TEST(StateAttack, NonCurrentStateIgnoresDeaths) {
  StateScene f;
  f.Build({{"North", 2}});
  f.signal<shared::EnemyDeadSignal>().Dispatch(nullptr);
  EXPECT_FALSE(f.flag.flag->IsCapturingAllowed());
  EXPECT_EQ(f.flagAllowed, 0) << "South has no flag to open, North is not current";
}

}  // namespace

namespace {

using campaign_test::Stage;

// With the first wave played, the real barrack plays the state's second wave: the flag opens
// after its last enemy dies, not while it still spawns.
TEST(StateAttackWithBarrack, TheFlagFollowsTheLastBarracksLastDeath) {
  StateScene f;
  const std::vector<data::BarrackSpawnStage> stages = {Stage(2, 1, true)};
  f.Build({{"North", 1}}, {6, 2, 4}, false, &stages);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(0.5f);
  ASSERT_EQ(f.Alive().size(), 1u);
  f.Kill(*f.Alive()[0]);
  EXPECT_FALSE(f.flag.flag->IsCapturingAllowed()) << "the barrack still has an enemy to spawn";
  f.Frames(1.0f);
  ASSERT_EQ(f.Alive().size(), 1u);
  f.Kill(*f.Alive()[0]);
  EXPECT_TRUE(f.flag.flag->IsCapturingAllowed());
  EXPECT_EQ(f.flagAllowed, 1);
}

// A barrack whose stages spawn nobody ends its wave without a death: the state looks again.
TEST(StateAttackWithBarrack, AnEmptyLastWaveStillOpensTheFlag) {
  StateScene f;
  const std::vector<data::BarrackSpawnStage> stages = {Stage(0, 1, true)};
  f.Build({{"North", 1}}, {6, 2, 4}, false, &stages);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(0.5f);
  EXPECT_TRUE(f.Alive().empty());
  EXPECT_TRUE(f.flag.flag->IsCapturingAllowed());
  EXPECT_EQ(f.flagAllowed, 1);
}

}  // namespace
