// Barracks in a state under attack: stage timings, one barrack at a time, the save after each
// barrack, the flag's condition once the last barrack is gone, and the orders enemies get.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "BarrackTestScene.h"
#include "data/DateManager.h"
#include "platform/core/Log.h"

using campaign_test::BarrackScene;
using campaign_test::Stage;
using campaign_test::TestEnemy;
using platform::core::GameObject;

namespace {

struct TimingCase {
  const char* name;
  bool firstWithoutDelay;
  int count;
  float rate;
  std::vector<float> expected;  // seconds after the stage starts
};

class BarrackStageTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(BarrackStageTiming, SpawnsFollowTheRateFromTheStageStart) {
  const TimingCase& c = GetParam();
  BarrackScene f;
  auto& barrack = f.AddBarrack("Barrack", {Stage(c.count, c.rate, c.firstWithoutDelay)}, 0.7f);
  f.Begin(0);
  float waveStart = -1, stageStart = -1;
  std::vector<float> spawns;
  f.signal<shared::WaveStartedSignal>().AddListener([&](float, int) { waveStart = f.world.time().time; });
  barrack.OnStageStartSignal.AddListener([&] { stageStart = f.world.time().time; });
  barrack.OnSpawnSignal.AddListener([&](shared::EnemyType) { spawns.push_back(f.world.time().time - stageStart); });

  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(3);

  // Waits are counted in whole frames: a spawn may land up to one frame late, never early.
  EXPECT_NEAR(stageStart - waveStart, 0.7f, BarrackScene::kFrame + 1e-4f);
  EXPECT_GE(stageStart - waveStart, 0.7f - 1e-4f);
  ASSERT_EQ(spawns.size(), c.expected.size());
  for (size_t i = 0; i < spawns.size(); ++i) {
    EXPECT_GE(spawns[i], c.expected[i] - 1e-4f) << "spawn " << i;
    EXPECT_LE(spawns[i], c.expected[i] + (i + 1) * BarrackScene::kFrame + 1e-4f) << "spawn " << i;
  }
  EXPECT_EQ(static_cast<int>(f.Alive().size()), c.count);
}

INSTANTIATE_TEST_SUITE_P(Stages, BarrackStageTiming,
                         ::testing::Values(TimingCase{"FirstWithoutDelay", true, 3, 2, {0.f, 0.5f, 1.0f}},
                                           TimingCase{"EveryOneWaits", false, 3, 2, {0.5f, 1.0f, 1.5f}},
                                           TimingCase{"Fast", false, 4, 10, {0.1f, 0.2f, 0.3f, 0.4f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BarrackWave, StagesRunOneAfterAnotherAndTheWaveCountsEveryStage) {
  BarrackScene f;
  auto& barrack = f.AddBarrack("Barrack", {Stage(2, 10, true), Stage(0, 1), Stage(3, 10, true, true)});
  f.Begin(0);
  std::vector<int> stageOfSpawn;
  int stageStarts = 0, flagDirections = 0;
  barrack.OnStageStartSignal.AddListener([&] { ++stageStarts; });
  barrack.OnSpawnSignal.AddListener([&](shared::EnemyType) { stageOfSpawn.push_back(barrack.CurrentStageIndex()); });
  f.signal<shared::ShowFlagDirectionSignal>().AddListener([&] { ++flagDirections; });

  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(2);

  EXPECT_EQ(f.events.front(), "offer");  // the only barrack is the last wave
  EXPECT_EQ(f.Count("started:5"), 1) << "flag defenders count in the wave";
  EXPECT_EQ(stageStarts, 3) << "an empty stage still starts";
  EXPECT_EQ(stageOfSpawn, (std::vector<int>{0, 0, 2, 2, 2}));
  EXPECT_EQ(flagDirections, 1);
  EXPECT_FALSE(barrack.IsSpawning());
  EXPECT_FALSE(barrack.gameObject().activeSelf()) << "hidden once the wave is spawned";

  int guards = 0, marchers = 0;
  for (TestEnemy* enemy : f.Alive()) {
    if (enemy->guarding) {
      ++guards;
      EXPECT_EQ(enemy->orderPoint, f.state->StatePosition());
    } else {
      ++marchers;
      // Marchers join the road at the barrack's projection on it, invisible at first.
      EXPECT_NEAR(enemy->orderPoint.x, 0.f, 1e-4f);
      EXPECT_NEAR(enemy->orderPoint.z, 0.f, 1e-4f);
      EXPECT_TRUE(enemy->orderWithInvis);
    }
    EXPECT_EQ(enemy->orders, 1);
  }
  EXPECT_EQ(guards, 3);
  EXPECT_EQ(marchers, 2);
}

TEST(BarrackWave, SpawnPointAsAttackPointAndEnemiesAppearAtTheSpawnPoint) {
  BarrackScene f;
  auto& barrack = f.AddBarrack("Barrack", {Stage(1, 10, true)}, 0, 0, {6, 0, -3});
  barrack.setSpawnPointAsAttack = true;
  f.Begin(0);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(0.2f);
  ASSERT_EQ(f.Alive().size(), 1u);
  TestEnemy& enemy = *f.Alive()[0];
  const glm::vec3 spawnPoint(6, 0, -1);
  EXPECT_LT(glm::distance(enemy.transform().position(), spawnPoint), 1e-4f);
  EXPECT_LT(glm::distance(enemy.orderPoint, spawnPoint), 1e-4f);
}

// A template whose enemy initialises only once it runs gets its order at the end of the frame,
// unless it died before that.
TEST(BarrackWave, AFreshEnemyGetsItsOrderAtTheEndOfTheFrameUnlessItDied) {
  BarrackScene f;
  auto& barrack = f.AddBarrack("Barrack", {Stage(2, 10, true, false, shared::EnemyType::Lvl_2)});
  f.Begin(0);
  std::vector<TestEnemy*> spawned;
  // Heard after the mediator has placed the enemy; the second one dies on the spot.
  barrack.OnSpawnSignal.AddListener([&](shared::EnemyType) {
    spawned.push_back(f.Alive().back());
    EXPECT_EQ(spawned.back()->orders, 0) << "not initialised yet";
    if (spawned.size() == 2) f.Kill(*spawned.back());
  });
  f.signal<shared::StartAttackSignal>().Dispatch();
  ASSERT_EQ(spawned.size(), 1u);
  f.world.Frame(BarrackScene::kFrame);
  EXPECT_EQ(spawned[0]->orders, 1);
  EXPECT_FALSE(spawned[0]->guarding);

  f.Frames(0.2f);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[1]->orders, 0);
  EXPECT_EQ(spawned[0]->orders, 1);
}

// The first wave marches; barrack A waits for it, B waits for A's wave, and each start is
// announced as the end of the previous wave.
TEST(BarrackOrder, OneBarrackAtATime) {
  BarrackScene f;
  auto& a = f.AddBarrack("A", {Stage(2, 10, true)}, 0, 0.5f);
  auto& b = f.AddBarrack("B", {Stage(1, 10, true)});
  f.Begin(2);
  f.signal<shared::StartAttackSignal>().Dispatch();
  ASSERT_EQ(f.gameModel().EnemySpawningBarracks().size(), 2u);
  EXPECT_EQ(f.gameModel().EnemySpawningBarracks()[0], &a);
  f.Frames(1);
  EXPECT_EQ(f.events, (std::vector<std::string>{"started:2"})) << "no barrack starts beside the first wave";

  std::vector<TestEnemy*> firstWave = f.Alive();
  f.Kill(*firstWave[0]);
  EXPECT_FALSE(a.IsSpawning());
  f.Kill(*firstWave[1]);
  EXPECT_EQ(f.events, (std::vector<std::string>{"started:2", "finished", "started:2"}));
  EXPECT_TRUE(a.IsSpawning());

  // Killing A's first enemy while A still spawns does not start B.
  f.Kill(*f.Alive()[0]);
  f.Frames(0.2f);
  EXPECT_FALSE(b.IsSpawning());
  EXPECT_EQ(f.Count("started:1"), 0);
  // A has spawned everything and left the list; B waits for A's last enemy, even past A's hiding.
  EXPECT_EQ(f.gameModel().EnemySpawningBarracks(), (std::vector<campaign::IEnemyBarrack*>{&b}));
  f.Frames(1);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_EQ(f.Count("started:1"), 0);

  f.Kill(*f.Alive()[0]);
  // The cleared wave is announced before the next one starts (and, as the last, offers).
  EXPECT_EQ(f.events,
            (std::vector<std::string>{"started:2", "finished", "started:2", "finished", "offer", "started:1"}));
  EXPECT_EQ(f.flagOpenings, 0);
}

// The death that clears the field while a barrack is still scaling away starts the next one
// at once, and the hiding barrack never plays its wave again.
TEST(BarrackOrder, AClearingDeathWhileHidingStartsTheNextBarrack) {
  BarrackScene f;
  auto& a = f.AddBarrack("A", {Stage(1, 10, true)}, 0, 2.f);
  auto& b = f.AddBarrack("B", {Stage(1, 10, true)}, 0, 2.f);
  f.Begin(0);
  f.signal<shared::StartAttackSignal>().Dispatch();
  // With the first wave played earlier A starts at once; its one enemy comes without delay.
  ASSERT_EQ(f.Alive().size(), 1u);
  EXPECT_FALSE(a.IsSpawning());
  f.Frames(0.5f);
  ASSERT_TRUE(a.gameObject().activeSelf()) << "still hiding";
  f.KillAll();
  EXPECT_EQ(f.Count("started:1"), 2) << "B started, A did not start again";
  EXPECT_EQ(f.Alive().size(), 1u);
  EXPECT_TRUE(b.gameObject().activeSelf());
  f.Frames(3);
  EXPECT_EQ(f.Count("started:1"), 2);
  EXPECT_EQ(f.flagOpenings, 0);
}

struct FlagCase {
  const char* name;
  float hidingTime;
  float waitBeforeKill;  // after the wave started
};

class BarrackFlag : public ::testing::TestWithParam<FlagCase> {};

// The state opens its flag on the first death that finds no attacker and no barrack left,
// whether the last enemy dies while its barrack hides or after.
TEST_P(BarrackFlag, OpensOnceTheLastBarrackHasLeftAndNoAttackerLives) {
  const FlagCase& c = GetParam();
  BarrackScene f;
  f.AddBarrack("A", {Stage(2, 10, true)}, 0, c.hidingTime);
  f.AddBarrack("B", {Stage(2, 5, true), Stage(1, 5, false, true)}, 0, c.hidingTime);
  f.Begin(1);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.KillAll();  // the first wave: A starts
  f.Frames(0.3f);
  f.KillAll();  // A's wave: B starts
  ASSERT_EQ(f.Count("started:3"), 1);
  // Killing everyone alive while B still spawns opens nothing.
  f.Frames(0.1f);
  f.KillAll();
  EXPECT_EQ(f.flagOpenings, 0);

  f.Frames(c.waitBeforeKill);
  ASSERT_TRUE(f.gameModel().EnemySpawningBarracks().empty());
  std::vector<TestEnemy*> alive = f.Alive();
  ASSERT_FALSE(alive.empty());
  for (size_t i = 0; i + 1 < alive.size(); ++i) f.Kill(*alive[i]);
  EXPECT_EQ(f.flagOpenings, 0);
  f.Kill(*alive.back());
  EXPECT_EQ(f.flagOpenings, 1);
  EXPECT_EQ(f.Count("started:3"), 1) << "the last barrack did not play again";
  f.Frames(c.hidingTime + 0.5f);
  EXPECT_EQ(f.flagOpenings, 1);
}

INSTANTIATE_TEST_SUITE_P(Deaths, BarrackFlag,
                         ::testing::Values(FlagCase{"WhileHiding", 3.f, 0.6f}, FlagCase{"AfterHiding", 0.2f, 1.f},
                                           FlagCase{"NoHiding", 0.f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

int SavedDoneWaves(BarrackScene& f) {
  std::ifstream file(f.storage.FullPath("Saves/Save.txt"));
  const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
  if (!save.is_object()) return -1;
  for (const auto& entry : save["SavedStates"])
    if (entry["Id"] == "North") return entry["DoneWavesCount"].get<int>();
  return 0;
}

TEST(BarrackSave, TheFileShowsTheDoneWavesAfterEachBarrack) {
  BarrackScene f;
  auto& a = f.AddBarrack("A", {Stage(1, 10, true)}, 0, 0.2f);
  f.AddBarrack("B", {Stage(1, 10, true)}, 0, 0.2f);
  f.Begin(1);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.KillAll();
  // A's start saved the first wave as done.
  EXPECT_EQ(f.saves.size(), 1u);
  EXPECT_EQ(SavedDoneWaves(f), 1);
  f.Frames(0.5f);
  ASSERT_FALSE(a.gameObject().activeSelf());
  EXPECT_EQ(f.saves.size(), 2u);
  EXPECT_EQ(SavedDoneWaves(f), 2);

  f.KillAll();  // B starts: saved again
  EXPECT_EQ(f.saves.size(), 3u);
  f.Frames(0.5f);
  // Every wave is done but B's enemy still attacks: the last wave is not yet counted.
  EXPECT_EQ(f.saves.size(), 4u);
  EXPECT_EQ(SavedDoneWaves(f), 2);
}

TEST(BarrackInter, OnlyABarrackStartedByTheWaveClearedRuleAsksForTheInterstitial) {
  {
    BarrackScene f;
    auto& a = f.AddBarrack("A", {Stage(1, 10, true)});
    a.showInterOnStart = true;
    f.Begin(0);
    f.signal<shared::StartAttackSignal>().Dispatch();
    EXPECT_EQ(f.Alive().size(), 1u) << "started directly";
    EXPECT_TRUE(f.ads().requests.empty());
  }
  {
    BarrackScene f;
    auto& a = f.AddBarrack("A", {Stage(1, 10, true)});
    a.showInterOnStart = true;
    f.Begin(1);
    f.signal<shared::StartAttackSignal>().Dispatch();
    f.KillAll();
    EXPECT_EQ(f.ads().requests, std::vector<std::string>{"inter wave_started_inter delayed"});
  }
  {
    // Not marked to show one: the wave starts without asking.
    BarrackScene f;
    f.AddBarrack("A", {Stage(1, 10, true)});
    f.Begin(1);
    f.signal<shared::StartAttackSignal>().Dispatch();
    f.KillAll();
    EXPECT_EQ(f.Alive().size(), 1u);
    EXPECT_TRUE(f.ads().requests.empty());
  }
}

// A barrack's wave starts for analytics when its start delay is over; the wave-cleared rule
// that starts the next barrack reports the finished wave, measured from its start on the
// device clock (pinned here, as frames do not move it). W is the saved count at the moment.
TEST(BarrackAnalytics, WaveStartAfterTheDelayAndCompleteWhenClearedWithItsDuration) {
  BarrackScene f;
  data::DateManager& clock = *f.in.Get<data::DateManager>();
  const data::DateTime start = *data::DateTime::FromParts(2025, 6, 1, 9, 0, 0);
  clock.SetNow(start);
  f.AddBarrack("A", {Stage(1, 10, true)}, 0.7f);
  f.AddBarrack("B", {Stage(1, 10, true)});
  f.Begin(1);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.StartFirstWave();
  f.KillAll();  // the first wave is cleared: A starts
  // The first wave's start belongs to the state, which this scene plays itself: no start here.
  EXPECT_EQ(f.analytics().DesignTexts(), std::vector<std::string>{"wave:0:0:Complete"});
  f.Frames(0.6f);
  EXPECT_EQ(f.analytics().CountDesign("wave:0:1:Start"), 0) << "A's start delay runs";
  f.Frames(0.2f);
  EXPECT_EQ(f.analytics().CountDesign("wave:0:1:Start"), 1);
  f.Frames(2.f);
  clock.SetNow(start.AddSeconds(42.5));
  f.KillAll();  // A's enemy: B starts at once
  EXPECT_EQ(f.analytics().DesignTexts(), (std::vector<std::string>{"wave:0:0:Complete", "wave:0:1:Start",
                                                                   "wave:0:2:Complete:42", "wave:0:2:Start"}));
}

TEST(BarrackForceWin, HidesLeavesTheListAndSaves) {
  BarrackScene f;
  auto& a = f.AddBarrack("A", {Stage(5, 1)}, 0, 0.2f);
  auto& b = f.AddBarrack("B", {Stage(5, 1)}, 0, 0.2f);
  f.Begin(0);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(1.5f);
  ASSERT_TRUE(a.IsSpawning());
  f.signal<shared::ForceWinLevelSignal>().Dispatch();
  EXPECT_TRUE(f.gameModel().EnemySpawningBarracks().empty());
  EXPECT_FALSE(a.IsSpawning());
  const size_t spawned = f.Alive().size();
  f.Frames(1);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_EQ(f.Alive().size(), spawned) << "no spawn after the forced win";
  EXPECT_EQ(f.saves.size(), 2u) << "one save per barrack";
  f.KillAll();
  EXPECT_EQ(f.flagOpenings, 1);
}

// Barracks of a state the player is not attacking, and barracks already played, stay out.
TEST(BarrackJoin, OnlyActiveBarracksOfTheCurrentStateJoin) {
  BarrackScene f;
  auto& a = f.AddBarrack("A", {Stage(1, 10, true)});
  auto& b = f.AddBarrack("B", {Stage(2, 10, true)});
  auto& other = f.AddEnemyState("South", 1, 1);
  GameObject& outside = f.world.CreateGameObject("Far", &other.transform(), nullptr, true);
  outside.AddComponent<campaign::EnemyBarrackView>();
  f.world.FinishConstruction(outside);
  f.Begin(0);
  a.gameObject().SetActive(false);  // played in an earlier attempt
  f.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(f.gameModel().EnemySpawningBarracks(), (std::vector<campaign::IEnemyBarrack*>{&b}));
  EXPECT_TRUE(b.IsSpawning()) << "the first unplayed barrack starts at once";
}

// Far states are switched off while the soldier is elsewhere; a barrack must still hear its
// attack start when its state's turn comes.
TEST(BarrackJoin, ABarrackWhoseStateWasSwitchedOffAndOnAgainStillJoins) {
  BarrackScene f;
  auto& a = f.AddBarrack("A", {Stage(2, 10, true)});
  f.Begin(0);
  a.gameObject().SetActive(false);
  f.Frames(1);
  a.gameObject().SetActive(true);
  f.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(f.gameModel().EnemySpawningBarracks(), (std::vector<campaign::IEnemyBarrack*>{&a}));
  EXPECT_TRUE(a.IsSpawning());
  EXPECT_FALSE(f.Alive().empty()) << "and it spawns";
}

TEST(BarrackComponents, ABarrackLoadsFromContent) {
  BarrackScene f;
  std::ofstream(f.folder.path / "content/Scenes/Barracks.json") << R"({
    "name": "Barracks",
    "objects": [
      {"name": "Barrack", "components": [{"type": "EnemyBarrackView", "startDelay": 1.5, "hidingTime": 0.4,
         "showInterOnStart": true, "spawnPoint": {"ref": "sp"},
         "spawnStages": [{"Type": 20, "Count": 4, "SpawnRate": 2, "IsFlagDefenders": true, "SpawnFirstWithoutDelay": true}]}],
       "children": [{"name": "SpawnPoint", "id": "sp"}]}
    ]})";
  platform::core::LogCapture log;
  ASSERT_NE(f.sceneManager.LoadScene("Barracks", platform::scenes::LoadSceneMode::Additive), nullptr);
  auto* view = f.world.Find("Barrack")->GetComponent<campaign::EnemyBarrackView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->StartDelay(), 1.5f);
  EXPECT_TRUE(view->showInterOnStart);
  ASSERT_EQ(view->Stages().size(), 1u);
  EXPECT_EQ(view->Stages()[0].Type, shared::EnemyType::EnemiesCar_Lvl_1);
  EXPECT_EQ(view->Stages()[0].Count, 4);
  EXPECT_TRUE(view->Stages()[0].IsFlagDefenders);
  EXPECT_TRUE(view->Stages()[0].SpawnFirstWithoutDelay);
  EXPECT_EQ(&view->SpawnPointTransform(), &f.world.Find("SpawnPoint")->transform());
}

// Damaged stages in a scene file: each is repaired to something playable and logged once with
// the scene, the barrack, the member and the value found.
TEST(BarrackComponents, StagesOutOfRangeAreRepairedAndNamed) {
  const struct {
    const char* stage;
    shared::EnemyType type;
    int count;
    const char* message;
  } cases[] = {
      {R"({"Type": 999, "Count": 2})", shared::EnemyType::Default, 2,
       "Barracks: Barrack: spawnStages[0].Type: 999 is no enemy type with a template; spawning Default"},
      {R"({"Type": -1, "Count": 2})", shared::EnemyType::Default, 2, "spawnStages[0].Type: -1 is no enemy type"},
      {R"({"Type": 1, "Count": 2000000000})", shared::EnemyType::Lvl_2, 10000,
       "Barracks: Barrack: spawnStages[0].Count: 2000000000 is outside 0 to 10000; using 10000"},
      {R"({"Type": 1, "Count": -3})", shared::EnemyType::Lvl_2, 0, "spawnStages[0].Count: -3 is outside 0 to 10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    BarrackScene f;
    std::ofstream(f.folder.path / "content/Scenes/Barracks.json")
        << R"({"name": "Barracks", "objects": [{"name": "Barrack", "components": [{"type": "EnemyBarrackView", "spawnStages": [)"
        << c.stage << "]}]}]}";
    platform::core::LogCapture log;
    ASSERT_NE(f.sceneManager.LoadScene("Barracks", platform::scenes::LoadSceneMode::Additive), nullptr);
    auto* view = f.world.Find("Barrack")->GetComponent<campaign::EnemyBarrackView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Stages().size(), 1u);
    EXPECT_EQ(view->Stages()[0].Type, c.type);
    EXPECT_EQ(view->Stages()[0].Count, c.count);
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(c.message)) << log.Text();
  }
}

// Stages handed over later (the remote level data) are repaired the same way, and a wave of
// an unknown type still brings enemies that can be killed, so the state can finish.
TEST(BarrackWave, StagesSetLaterAreRepairedAndTheWaveStillEnds) {
  BarrackScene f;
  auto& barrack = f.AddBarrack("Barrack", {});
  platform::core::LogCapture log;
  barrack.SetStages({Stage(2, 10, true, false, static_cast<shared::EnemyType>(999)),
                     Stage(data::BarrackSpawnStage::MaxCount + 1, 1)});
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("North/Barrack: spawnStages[1].Count: 10001")) << log.Text();
  barrack.SetStages({Stage(2, 10, true, false, static_cast<shared::EnemyType>(999))});
  f.Begin(0);
  f.signal<shared::StartAttackSignal>().Dispatch();
  f.Frames(2);
  EXPECT_EQ(f.Count("started:2"), 1);
  ASSERT_EQ(f.Alive().size(), 2u) << log.Text();
  f.KillAll();
  EXPECT_EQ(f.flagOpenings, 1);
  EXPECT_EQ(log.Errors(), 3) << log.Text();
}

}  // namespace
