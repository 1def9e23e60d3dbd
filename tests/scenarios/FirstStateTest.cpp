// The shipped main scene from a fresh save, headless, driven only by scripted touches: the
// soldier walks onto the home state's attack point, the attack on the first enemy-held state
// starts, he holds beside the road while its first wave and barracks come at the camp, the
// flag opens once the last attacker is dead, and standing in its zone wins the state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/ICurrencyBalances.h"
#include "data/IGameModel.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"
#include "player/towers/BaseTowerPointView.h"
#include "shared/IPlayerCamp.h"
#include "shared/Signals.h"
#include "support/WholeGameTest.h"

namespace fs = std::filesystem;

namespace {

class FirstState : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("first_state");
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
};

TEST_F(FirstState, FromAFreshSaveTheSoldierStartsTheAttackClearsItAndCapturesTheFlag) {
  auto& in = context_->injector();
  auto* states = in.Get<campaign::StatesManager>();
  auto* model = in.Get<data::IGameModel>();
  ASSERT_NE(states, nullptr);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(states->CurrentEnemyStateNum(), 0);
  Frames(0.5f);

  platform::core::GameObject* home = game_->world().Find("Home");
  platform::core::GameObject* state1 = game_->world().Find("State_1");
  ASSERT_NE(home, nullptr);
  ASSERT_NE(state1, nullptr);
  platform::core::Transform* attackPoint = home->transform().Find("AttackPoint");
  platform::core::Transform* attackers = state1->transform().Find("Attackers");
  platform::core::Transform* flag = state1->transform().Find("Flag");
  ASSERT_NE(attackPoint, nullptr);
  ASSERT_NE(attackers, nullptr);
  ASSERT_NE(flag, nullptr);
  EXPECT_TRUE(attackPoint->gameObject().activeInHierarchy()) << "the camp's state shows its attack point";
  platform::core::Transform* nextAttackPoint = state1->transform().Find("AttackPoint");
  ASSERT_NE(nextAttackPoint, nullptr);
  EXPECT_FALSE(nextAttackPoint->gameObject().activeInHierarchy()) << "the next state's point waits for the win";

  int attackStarts = 0, deaths = 0, flagOpenings = 0;
  platform::ioc::Connections listen;
  listen.Listen(in.Get<shared::StartAttackSignal>(), [&] { ++attackStarts; });
  listen.Listen(in.Get<shared::EnemyDeadSignal>(), [&](campaign::IEnemy*) { ++deaths; });
  listen.Listen(in.Get<shared::FlagCapturingAllowedSignal>(), [&] { ++flagOpenings; });
  platform::core::LogCapture log;

  // The tutorial's coins lie on the ground; he collects them and builds a tower with them.
  auto* balances = in.Get<data::ICurrencyBalances>();
  ASSERT_EQ(balances->GetCurrency(shared::CurrencyType::Soft), 0);
  platform::core::GameObject* coins = game_->world().Find("Tutorial");
  ASSERT_NE(coins, nullptr);
  ASSERT_TRUE(WalkTo(coins->transform().Find("CoinsDropPoint")->position()));
  Frames(3);
  const int collected = balances->GetCurrency(shared::CurrencyType::Soft);
  EXPECT_GT(collected, 0) << "the pile's coins are banked";
  auto* tower =
      home->transform().Find("TowerPoints/TowerPoint_1")->gameObject().GetComponent<player::BaseTowerPointView>();
  ASSERT_NE(tower, nullptr);
  ASSERT_LE(tower->CurrentUpgradePrice(), collected) << "the tutorial's coins buy the first tower";
  ASSERT_TRUE(WalkTo(tower->transform().position()));
  Frames(3);
  EXPECT_EQ(tower->CurrentUpgradingStageNum(), 1) << "standing on the pad builds the tower";
  const std::string towerId = tower->Id();

  ASSERT_TRUE(WalkTo(attackPoint->position())) << "soldier never reached the attack point";
  Frames(2.5f);  // the hold fill
  ASSERT_EQ(attackStarts, 1);
  Frames(1.f);
  EXPECT_GT(attackers->childCount() + static_cast<int>(model->AttackingEnemies().size()), 0)
      << "the first wave should march out";

  // He stands on the point, beside the road, and shoots what comes.
  for (int second = 0; second < 240 && flagOpenings == 0; ++second)
    DeclinePopups(1);  // a level rise may offer a weapon meanwhile
  // Four in the first wave, 3 + 2 from the first barrack, 4 + 3 from the second.
  EXPECT_EQ(deaths, 16);
  ASSERT_EQ(flagOpenings, 1) << "deaths so far " << deaths << "; " << log.Text();
  auto* camp = model->PlayerCamp();
  ASSERT_NE(camp, nullptr);
  EXPECT_FALSE(camp->IsDestroyed());

  // The levels reached in the battle offer their weapons, one popup after another.
  while (DeclinePopups(1)) {}
  ASSERT_TRUE(WalkTo(flag->position(), 0.8f, 30));
  for (int second = 0; second < 20 && states->CurrentEnemyStateNum() == 0; ++second) Frames(1);
  EXPECT_EQ(states->CurrentEnemyStateNum(), 1);
  Frames(6);  // the win look and the saves
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  listen.DisconnectAll();

  // The save shows the state's waves done and the tower bought.
  {
    const data::SaveInfo* save = in.Get<data::DataManager>()->SaveInfo();
    ASSERT_NE(save, nullptr);
    const auto& done = save->SavedStates;
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.front().Id, "State_1");
    EXPECT_EQ(done.front().DoneWavesCount, 3);
    const auto& towers = save->SavedTowerInfos;
    EXPECT_TRUE(std::any_of(towers.begin(), towers.end(),
                            [&](const data::SavedTowerInfo& t) { return t.Id == towerId && t.StageNumber == 1; }));
  }

  // The run's record of the state, as the summary line reports it.
  const auto& runs = game_->stateRuns().Records();
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0].id, "State_1");
  EXPECT_TRUE(runs[0].won);
  EXPECT_EQ(runs[0].kills, 16);
  EXPECT_EQ(runs[0].soldierDeaths, 0);
  EXPECT_GT(runs[0].seconds, 20);
  EXPECT_GT(runs[0].coinsEarned, 0) << "kills leave coins he walks through";
  EXPECT_EQ(runs[1].id, "State_2") << "the next state is the target";
  EXPECT_FALSE(runs[1].finished);
  EXPECT_EQ(game_->stateRuns().StatesWon(), 1);

  // After a restart the won state is remembered and shows its won look: no enemy border.
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(context_->injector().Get<campaign::StatesManager>()->CurrentEnemyStateNum(), 1);
  Frames(0.5f);
  platform::core::GameObject* won = game_->world().Find("State_1");
  ASSERT_NE(won, nullptr);
  EXPECT_FALSE(won->transform().Find("Border")->gameObject().activeInHierarchy());
  EXPECT_FALSE(won->transform().Find("FirstWave")->gameObject().activeInHierarchy());
  auto* rebuilt = game_->world()
                      .Find("Home")
                      ->transform()
                      .Find("TowerPoints/TowerPoint_1")
                      ->gameObject()
                      .GetComponent<player::BaseTowerPointView>();
  EXPECT_EQ(rebuilt->CurrentUpgradingStageNum(), 1) << "the tower stands again";
  EXPECT_EQ(game_->world().Find("Tutorial"), nullptr) << "the tutorial is done: its object stays off";
  const glm::vec3 flagAt = won->transform().Find("Flag")->position();
  EXPECT_LT(DistanceTo(flagAt - glm::vec3(0, 0, 1)), 0.2f) << "he starts in front of the flag he took";
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(FirstState, ARestartMidStateReplaysFromTheSavedWaveCount) {
  auto* states = context_->injector().Get<campaign::StatesManager>();
  Frames(0.5f);
  platform::core::Transform* attackPoint = game_->world().Find("Home")->transform().Find("AttackPoint");
  ASSERT_NE(attackPoint, nullptr);
  ASSERT_TRUE(WalkTo(attackPoint->position()));
  Frames(2.5f);

  // He holds by the road until the first wave and the first barrack are done and saved.
  auto doneWaves = [&](data::DataManager& facade) {
    for (const auto& s : facade.SaveInfo()->SavedStates)
      if (s.Id == "State_1") return s.DoneWavesCount;
    return 0;
  };
  auto* facade = context_->injector().Get<data::DataManager>();
  for (int second = 0; second < 180 && doneWaves(*facade) < 2; ++second)
    DeclinePopups(1);  // a level rise may offer a weapon meanwhile
  ASSERT_EQ(doneWaves(*facade), 2);
  EXPECT_EQ(states->CurrentEnemyStateNum(), 0);

  // The game is closed there, mid-state, and started again.
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  auto& in = context_->injector();
  EXPECT_EQ(doneWaves(*in.Get<data::DataManager>()), 2);
  Frames(0.5f);
  platform::core::Transform* state1 = &game_->world().Find("State_1")->transform();
  EXPECT_FALSE(state1->Find("FirstWave")->gameObject().activeInHierarchy()) << "done waves stay done";
  EXPECT_FALSE(state1->Find("Barrack")->gameObject().activeInHierarchy());
  EXPECT_TRUE(state1->Find("Barrack2")->gameObject().activeInHierarchy());
  attackPoint = game_->world().Find("Home")->transform().Find("AttackPoint");
  ASSERT_TRUE(attackPoint->gameObject().activeInHierarchy()) << "the attack starts again from the camp";

  int deaths = 0, flagOpenings = 0;
  platform::ioc::Connections listen;
  listen.Listen(in.Get<shared::EnemyDeadSignal>(), [&](campaign::IEnemy*) { ++deaths; });
  listen.Listen(in.Get<shared::FlagCapturingAllowedSignal>(), [&] { ++flagOpenings; });
  ASSERT_TRUE(WalkTo(attackPoint->position()));
  for (int second = 0; second < 180 && flagOpenings == 0; ++second)
    DeclinePopups(1);  // a level rise may offer a weapon meanwhile
  ASSERT_EQ(flagOpenings, 1);
  EXPECT_EQ(deaths, 7) << "only the second barrack's 4 + 3 are replayed";
  // The levels reached in the battle offer their weapons, one popup after another.
  while (DeclinePopups(1)) {}
  ASSERT_TRUE(WalkTo(state1->Find("Flag")->position(), 0.8f, 30));
  states = in.Get<campaign::StatesManager>();
  for (int second = 0; second < 20 && states->CurrentEnemyStateNum() == 0; ++second) Frames(1);
  EXPECT_EQ(states->CurrentEnemyStateNum(), 1);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  listen.DisconnectAll();
}

TEST_F(FirstState, ACampDestroyedMidWaveLosesTheAttemptAndTheStateIsPlayedAgain) {
  platform::core::LogCapture log;
  Frames(0.5f);
  platform::core::Transform* attackPoint = game_->world().Find("Home")->transform().Find("AttackPoint");
  ASSERT_TRUE(WalkTo(attackPoint->position()));
  Frames(2.5f);
  auto& in = context_->injector();
  auto* model = in.Get<data::IGameModel>();
  shared::IPlayerCamp* camp = model->PlayerCamp();
  ASSERT_NE(camp, nullptr);
  const float fullHealth = camp->MaxHitPoints();

  // He walks away to the far corner of the home state and lets the marchers through.
  int loseEffects = 0, losses = 0;
  platform::ioc::Connections listen;
  listen.Listen(in.Get<shared::StartStateLoseEffectSignal>(), [&] { ++loseEffects; });
  listen.Listen(in.Get<shared::ProcessStateLoseSignal>(), [&] { ++losses; });
  ASSERT_TRUE(WalkTo({-16, 0, -16}, 0.8f, 30));
  // Until marchers that reached the camp have hurt it and the next ones are on the road.
  for (int frame = 0; frame < 120 * 60; ++frame) {
    if (camp->CurrentHitPoints() < fullHealth && !model->AttackingEnemies().empty()) break;
    game_->Frame(kDt);
  }
  ASSERT_LT(camp->CurrentHitPoints(), fullHealth) << "marchers that reach the camp attack it";
  // A heavy hit, as a bomb would bring, while the wave is still on the road.
  ASSERT_FALSE(model->AttackingEnemies().empty());
  in.Get<shared::OnPlayerCampAttackedSignal>()->Dispatch(fullHealth);
  EXPECT_TRUE(camp->IsDestroyed());
  EXPECT_EQ(loseEffects, 1);
  // The lose popup, declined: the attempt ends.
  for (int frame = 0; frame < 60 && losses == 0; ++frame) DeclinePopups(0.25f);
  ASSERT_EQ(losses, 1) << "the lose sequence ends the attempt";
  listen.DisconnectAll();

  // The game reloads the main scene from the save and the state is to be taken again.
  platform::core::WeakRef<platform::core::Component> oldRoot(app::MainContextRoot::Find(game_->world()));
  for (int frame = 0; frame < 600 && oldRoot; ++frame) game_->Frame(kDt);
  ASSERT_FALSE(oldRoot) << "the main scene went";
  context_ = nullptr;
  for (int frame = 0; frame < 600 && !context_; ++frame) {
    game_->Frame(kDt);
    context_ = FindContext();
  }
  ASSERT_NE(context_, nullptr) << "the main scene came back";
  Frames(1);
  EXPECT_EQ(context_->injector().Get<campaign::StatesManager>()->CurrentEnemyStateNum(), 0);
  shared::IPlayerCamp* again = context_->injector().Get<data::IGameModel>()->PlayerCamp();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsDestroyed());
  EXPECT_EQ(again->CurrentHitPoints(), again->MaxHitPoints());
  attackPoint = game_->world().Find("Home")->transform().Find("AttackPoint");
  EXPECT_TRUE(attackPoint->gameObject().activeInHierarchy()) << "the attack can start again";
  const app::StateRunRecord& lost = game_->stateRuns().Records().front();
  EXPECT_TRUE(lost.finished && !lost.won);
  EXPECT_GT(lost.campHitPointsLost, 0);
  EXPECT_EQ(lost.attemptsLost, 0);
  const std::string lostId = lost.id;
  // The replay is a new attempt at the same state that knows of the one lost.
  Frames(2);
  const auto& runs = game_->stateRuns().Records();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].id, lostId);
  EXPECT_EQ(runs[1].attemptsLost, 1);
  EXPECT_FALSE(runs[1].finished);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
