#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "campaign/IEnemyState.h"
#include "campaign/ProcessStateLoseCommand.h"
#include "platform/core/Log.h"
#include "shared/GlobalConfigHelper.h"

using campaign_test::CampaignFixture;
using platform::core::GameObject;

namespace {

std::string IdOf(const campaign::IState* state) { return state ? state->Id() : "(none)"; }

std::vector<std::string> StateIds(const campaign::StatesManager& manager) {
  std::vector<std::string> ids;
  for (const campaign::IEnemyState* state : manager.States()) ids.push_back(state->Id());
  return ids;
}

}  // namespace

// The target state and the camp's state chosen from the saved progress at start.
TEST(StatesManager, ChoosesTheStateFromTheSave) {
  struct Case {
    const char* name;
    std::vector<int> listedOrders;  // orders of A (2 waves), B (3 waves), C (1 wave) as listed
    std::vector<data::SavedStateInfo> saved;
    int expectedNum;
    std::string expectedTarget;
    std::string expectedCampState;
    std::vector<std::string> expectedStates;  // by ascending order
  };
  const std::vector<std::string> abc = {"A", "B", "C"};
  const Case cases[] = {
      {"fresh save", {0, 1, 2}, {}, 0, "A", "Home", abc},
      {"two complete", {0, 1, 2}, {{"A", 2}, {"B", 3}}, 2, "C", "B", abc},
      {"partly done entry not counted", {0, 1, 2}, {{"A", 2}, {"B", 1}}, 1, "B", "A", abc},
      {"unknown id ignored", {0, 1, 2}, {{"Gone", 5}, {"A", 2}}, 1, "B", "A", abc},
      {"a won state after a gap is not counted", {0, 1, 2}, {{"A", 2}, {"C", 1}}, 1, "B", "A", abc},
      {"all won keeps the last", {0, 1, 2}, {{"A", 2}, {"B", 3}, {"C", 1}}, 3, "C", "C", abc},
      {"listed out of order", {2, 0, 1}, {{"B", 3}}, 1, "C", "B", {"B", "C", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignFixture f;
    const char* ids[] = {"A", "B", "C"};
    const int waves[] = {2, 3, 1};
    for (size_t i = 0; i < 3; ++i) f.AddEnemyState(ids[i], c.listedOrders[i], waves[i]);
    platform::core::LogCapture log;
    f.Start(c.saved);

    EXPECT_EQ(f.states().CurrentEnemyStateNum(), c.expectedNum);
    EXPECT_EQ(IdOf(f.states().CurrentEnemyState()), c.expectedTarget);
    EXPECT_EQ(IdOf(f.states().GetCurrentPlayerState()), c.expectedCampState);
    EXPECT_EQ(StateIds(f.states()), c.expectedStates);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
}

// A save read at start (and mended by the facade) never makes a won state the target: the
// target is the first state that its entry does not show as won, and every state restores
// itself from that same entry.
TEST(StatesManager, TargetOfADamagedSaveIsTheFirstStateNotWon) {
  struct Case {
    const char* name;
    const char* savedStates;  // JSON of SavedStates; A, B, C, D have 2, 3, 1 and 2 waves
    int expectedNum;
    std::string expectedTarget;
  };
  const Case cases[] = {
      {"a won state saved with fewer waves than it has now",
       R"([{"Id":"A","DoneWavesCount":2},{"Id":"B","DoneWavesCount":2},{"Id":"C","DoneWavesCount":1}])", 3, "D"},
      {"INT_MAX done waves", R"([{"Id":"A","DoneWavesCount":2147483647}])", 1, "B"},
      {"negative after won states",
       R"([{"Id":"A","DoneWavesCount":2},{"Id":"B","DoneWavesCount":3},{"Id":"C","DoneWavesCount":-5}])", 2, "C"},
      {"negative on the first state", R"([{"Id":"A","DoneWavesCount":-2147483648}])", 0, "A"},
      {"a later state listed first", R"([{"Id":"C","DoneWavesCount":1},{"Id":"A","DoneWavesCount":2}])", 3, "D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignFixture f;
    const char* ids[] = {"A", "B", "C", "D"};
    const int waves[] = {2, 3, 1, 2};
    for (int i = 0; i < 4; ++i) f.AddEnemyState(ids[i], i, waves[i]);
    ASSERT_TRUE(f.storage.WriteText(
        "Saves/Save.txt", std::string(R"({"BundleId":"campaign-test","SavedStates":)") + c.savedStates + "}"));
    f.dataManager().Init();
    f.states().Init();

    EXPECT_EQ(f.states().CurrentEnemyStateNum(), c.expectedNum);
    ASSERT_NE(f.states().CurrentEnemyState(), nullptr);
    EXPECT_EQ(IdOf(f.states().CurrentEnemyState()), c.expectedTarget);
    const auto& saved = f.dataManager().SaveInfo()->SavedStates;
    for (const campaign::IEnemyState* state : f.states().States()) {
      const data::SavedStateInfo* entry = data::FindSavedState(saved, state->Id());
      const bool won = entry && entry->DoneWavesCount == static_cast<int>(state->WaveObjects().size());
      EXPECT_EQ(won, state->Order() < c.expectedNum) << state->Id();
    }
  }
}

// The win processing dispatches in a fixed order, then advances and saves; a capture while a
// lose or win sequence runs only ends play.
TEST(StatesManager, ProcessesAWinInOrder) {
  struct Case {
    const char* name;
    bool resetProgressOnWin;
    bool levelLose;
    bool levelWin;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> full = {"LevelPlayEnd", "TryShowRateUs", "StartStateWinEffect", "ProcessStateWin",
                                         "save"};
  const Case cases[] = {
      {"plain win", false, false, false, full},
      {"reset on win",
       true,
       false,
       false,
       {"LevelPlayEnd", "ResetPlayerProgress", "TryShowRateUs", "StartStateWinEffect", "ProcessStateWin", "save"}},
      {"lose sequence running", true, true, false, {"LevelPlayEnd"}},
      {"win sequence running", false, false, true, {"LevelPlayEnd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignFixture f;
    campaign::EnemiesStateView& a = f.AddEnemyState("A", 0, 2);
    a.resetProgressOnWin = c.resetProgressOnWin;
    f.AddEnemyState("B", 1, 1);
    f.Start();
    CampaignFixture::FinishWaves(a, 2);
    f.gameModel().SetIsLevelLose(c.levelLose);
    f.gameModel().SetIsLevelWin(c.levelWin);

    int numAtRateUs = -1;
    std::string effectPayload, targetAtEffect, targetAtLevelWin;
    f.signal<shared::LevelPlayEndSignal>().AddListener([&] { f.order.push_back("LevelPlayEnd"); });
    f.signal<shared::ResetPlayerProgressSignal>().AddListener([&] { f.order.push_back("ResetPlayerProgress"); });
    f.signal<shared::TryShowRateUsSignal>().AddListener([&] {
      f.order.push_back("TryShowRateUs");
      numAtRateUs = f.states().CurrentEnemyStateNum();
    });
    f.signal<shared::StartStateWinEffectSignal>().AddListener([&](campaign::IEnemyState* state) {
      f.order.push_back("StartStateWinEffect");
      effectPayload = IdOf(state);
      targetAtEffect = IdOf(f.states().CurrentEnemyState());
    });
    f.signal<shared::ProcessStateWinSignal>().AddListener([&] {
      f.order.push_back("ProcessStateWin");
      targetAtLevelWin = IdOf(f.states().CurrentEnemyState());
    });

    f.states().ProcessCurrentStateWin();

    EXPECT_EQ(f.order, c.expected);
    const bool processed = c.expected.size() > 1;
    EXPECT_EQ(f.states().CurrentEnemyStateNum(), processed ? 1 : 0);
    EXPECT_EQ(IdOf(f.states().CurrentEnemyState()), processed ? "B" : "A");
    if (processed) {
      // Everything dispatched still saw the won state as the target and its number.
      EXPECT_EQ(numAtRateUs, 0);
      EXPECT_EQ(effectPayload, "A");
      EXPECT_EQ(targetAtEffect, "A");
      EXPECT_EQ(targetAtLevelWin, "A");
      const std::vector<data::SavedStateInfo> won = {{"A", 2}};
      EXPECT_EQ(f.dataManager().SaveInfo()->SavedStates, won);
      EXPECT_EQ(IdOf(f.states().GetCurrentPlayerState()), "A");
    }
  }
}

// Whether the camp has left a state's tower points behind, for camps standing in each state.
TEST(StatesManager, HidesTowerPointsLeftBehindByTheCamp) {
  struct Case {
    const char* name;
    std::array<bool, 4> movesCamp;  // changeCampPosition of S0..S3
    int won;                        // states won: the camp stands in S(won-1), or home at 0
    int queried;                    // order of the state asked about; -1 is home
    bool expected;
  };
  const std::array<bool, 4> mixed = {true, false, false, true};
  const std::array<bool, 4> none = {false, false, false, false};
  const Case cases[] = {
      {"camp home, its own state", mixed, 0, -1, false},
      {"camp home, a later state", mixed, 0, 0, false},
      {"camp in S0 which moved it, home", mixed, 1, -1, true},
      {"camp in S0, its own state", mixed, 1, 0, false},
      {"camp in S0, a later state", mixed, 1, 2, false},
      {"camp in S1 (stays), S0 is next back", mixed, 2, 0, false},
      {"camp in S1 (stays), home behind S0 which moved", mixed, 2, -1, true},
      {"camp in S2 (stays), S0 behind S1 (stays)", mixed, 3, 0, false},
      {"camp in S2 (stays), S1", mixed, 3, 1, false},
      {"camp in S2 (stays), home behind S0 which moved", mixed, 3, -1, true},
      {"camp in S3 which moved it, S2", mixed, 4, 2, true},
      {"camp in S3, its own state", mixed, 4, 3, false},
      {"nothing moved, S0 from S2", none, 3, 0, false},
      {"nothing moved, home never found on the walk", none, 3, -1, true},
      {"nothing moved, camp still home", none, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignFixture f;
    std::vector<campaign::EnemiesStateView*> views;
    std::vector<data::SavedStateInfo> saved;
    for (int i = 0; i < 4; ++i) {
      const std::string id = "S" + std::to_string(i);
      views.push_back(&f.AddEnemyState(id, i, 1, c.movesCamp[static_cast<size_t>(i)]));
      if (i < c.won) saved.push_back({id, 1});
    }
    f.Start(saved);
    ASSERT_EQ(f.states().CurrentEnemyStateNum(), c.won);
    const campaign::IState& queried =
        c.queried < 0 ? static_cast<const campaign::IState&>(*f.home) : *views[static_cast<size_t>(c.queried)];
    EXPECT_EQ(f.states().NeedHideTowerPointsOnState(queried), c.expected);
  }
}

// The places the camp has stopped in: home, then each won state whose win moved it. The camp
// spawns its tower points again at each of them when the game starts.
TEST(StatesManager, ListsTheCampsStops) {
  struct Case {
    const char* name;
    std::array<bool, 4> movesCamp;  // changeCampPosition of S0..S3
    int won;
    std::vector<std::string> expected;
  };
  const std::array<bool, 4> mixed = {true, false, false, true};
  const Case cases[] = {
      {"fresh", mixed, 0, {"Home"}},
      {"S0 moved it", mixed, 1, {"Home", "S0"}},
      {"S1 and S2 left it in S0", mixed, 3, {"Home", "S0"}},
      {"S3 moved it on", mixed, 4, {"Home", "S0", "S3"}},
      {"nothing moved it", {false, false, false, false}, 3, {"Home"}},
      {"every win moved it", {true, true, true, true}, 2, {"Home", "S0", "S1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignFixture f;
    std::vector<data::SavedStateInfo> saved;
    // Listed last to first: the stops follow the campaign's order, not the list's.
    for (int i = 3; i >= 0; --i) {
      const std::string id = "S" + std::to_string(i);
      f.AddEnemyState(id, i, 1, c.movesCamp[static_cast<size_t>(i)]);
      if (i < c.won) saved.push_back({id, 1});
    }
    f.Start(saved);
    ASSERT_EQ(f.states().CurrentEnemyStateNum(), c.won);
    std::vector<std::string> stops;
    for (const campaign::IState* stop : f.states().CampStops()) stops.push_back(IdOf(stop));
    EXPECT_EQ(stops, c.expected);
  }
}

// Objects are matched to the first enemy-held state above them in list order, then home.
TEST(StatesManager, FindsTheStateAboveAnObject) {
  CampaignFixture f;
  GameObject& homeObject = *f.statesOptions->PlayerState;
  campaign::EnemiesStateView& a = f.AddEnemyState("A", 0, 1);
  campaign::EnemiesStateView& b = f.AddEnemyState("B", 1, 1, true, &homeObject);
  campaign::EnemiesStateView& inner = f.AddEnemyState("Inner", 2, 1, true, &a.gameObject());
  f.Start();
  GameObject& underB = f.world.CreateGameObject("TowerPoint", &b.transform());
  GameObject& underHome = f.world.CreateGameObject("HomePoint", &homeObject.transform());
  GameObject& underInner = f.world.CreateGameObject("InnerPoint", &inner.transform());
  GameObject& outside = f.world.CreateGameObject("Elsewhere");

  EXPECT_EQ(f.states().GetObjectParentState(underB.transform()), &b);
  EXPECT_EQ(f.states().GetObjectParentState(b.transform()), &b);
  EXPECT_EQ(f.states().GetObjectParentState(underHome.transform()), f.home);
  EXPECT_EQ(f.states().GetObjectParentState(underInner.transform()), &a);
  EXPECT_EQ(f.states().GetObjectParentState(outside.transform()), nullptr);
}

// Declining the revive: the lose command saves the live progress, remembers the main scene and
// asks for the loading scene alone, which replaces every open scene on the next frame.
TEST(StatesManager, LosingSavesAndReloadsTheLoadingSceneAlone) {
  CampaignFixture f;
  campaign::EnemiesStateView& a = f.AddEnemyState("A", 0, 2);
  f.AddEnemyState("B", 1, 1);
  f.commands.Bind<shared::ProcessStateLoseSignal, campaign::ProcessStateLoseCommand>(platform::ioc::CommandKind::Once);
  f.Start();
  CampaignFixture::FinishWaves(a, 1);
  f.globalConfig.PreviousSceneName = "LoadingScene";
  std::string previousAtEnd;
  int levelFailsAtEnd = -1;
  f.signal<shared::LevelPlayEndSignal>().AddListener([&] {
    f.order.push_back("LevelPlayEnd");
    previousAtEnd = f.globalConfig.PreviousSceneName;
    levelFailsAtEnd = f.analytics().CountDesign("level_fail:");
  });

  f.signal<shared::ProcessStateLoseSignal>().Dispatch();

  EXPECT_EQ(f.order, (std::vector<std::string>{"LevelPlayEnd", "save"}));
  EXPECT_EQ(previousAtEnd, "LoadingScene");
  EXPECT_EQ(levelFailsAtEnd, 1) << "the level-fail event goes before the reload";
  // S, X, T, then W as saved before this attempt (nothing yet) and no duration without a level
  // start in this context.
  EXPECT_EQ(f.analytics().DesignTexts(), std::vector<std::string>{"level_fail:0:1:0:0:0"});
  EXPECT_EQ(f.globalConfig.PreviousSceneName, "MainScene");
  const std::vector<data::SavedStateInfo> partly = {{"A", 1}};
  EXPECT_EQ(f.dataManager().SaveInfo()->SavedStates, partly);
  // Nothing is torn down inside the dispatch.
  EXPECT_EQ(f.world.activeScene(), f.mainScene);
  ASSERT_TRUE(f.sceneManager.HasPending());

  f.sceneManager.ProcessPending();
  ASSERT_EQ(f.world.scenes().size(), 1u);
  EXPECT_EQ(f.world.scenes().front()->name(), "LoadingScene");
  EXPECT_EQ(f.world.activeScene(), f.world.scenes().front());
}
