// The whole game, headless, on one enemy-held state: its two barracks spawn their waves one
// after the other along a straight road, the soldier standing beside the road shoots every
// enemy, each death pays experience and one pile of coins exactly once, and when the attack
// is over every enemy is back, idle, in its pool.
//
// The scene is the shipped main scene (options, camp, soldier, cameras, context root) with its
// states replaced by a small test state and the soldier moved beside the road; the enemies,
// weapons and bullets are the shipped templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "campaign/EnemiesPool.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/IEnemy.h"
#include "data/IGameModel.h"
#include "platform/core/Log.h"
#include "shared/Signals.h"
#include "shared/SpawnCurrencyModel.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kWaveA = 3;
constexpr int kWaveB = 4;

// The test state: the first wave already played (saved), two barracks beside the road.
json TestStates() {
  return json::parse(R"({"name": "States", "children": [
    {"name": "Home", "id": "home", "components": [{"type": "PlayerStateView", "id": "Home", "order": -1}]},
    {"name": "North", "id": "north", "position": [0, 0, 0],
     "components": [{"type": "EnemiesStateView", "id": "North", "order": 0,
                     "attackWaveObjects": [{"ref": "firstWave"}, {"ref": "barrackA"}, {"ref": "barrackB"}],
                     "firstWaveContainer": {"ref": "firstWave"}, "attackingEnemiesContainer": {"ref": "attackers"},
                     "flag": {"ref": "northFlag"}}],
     "children": [
       {"name": "Flag", "id": "northFlag", "prefab": "Prefabs/Flag/StateFlag", "position": [-8, 0, 38]},
       {"name": "FirstWave", "id": "firstWave"},
       {"name": "Attackers", "id": "attackers"},
       {"name": "BarrackA", "id": "barrackA", "position": [-6, 0, 34],
        "components": [{"type": "EnemyBarrackView", "startDelay": 0.5, "hidingTime": 0.4,
                        "spawnPoint": {"ref": "spawnA"},
                        "spawnStages": [{"Type": 0, "Count": 3, "SpawnRate": 1, "SpawnFirstWithoutDelay": true}]}],
        "children": [{"name": "SpawnPoint", "id": "spawnA", "position": [-4, 0, 34]}]},
       {"name": "BarrackB", "id": "barrackB", "position": [6, 0, 34],
        "components": [{"type": "EnemyBarrackView", "startDelay": 1, "hidingTime": 0.4,
                        "spawnPoint": {"ref": "spawnB"},
                        "spawnStages": [{"Type": 0, "Count": 2, "SpawnRate": 1},
                                        {"Type": 1, "Count": 2, "SpawnRate": 0.5}]}],
        "children": [{"name": "SpawnPoint", "id": "spawnB", "position": [4, 0, 34]}]}
     ]}
  ]})");
}

// The shipped main scene with the test state, the road, the pool container and the soldier
// beside the road.
json ScenarioScene(const fs::path& shipped) {
  json scene = json::parse(std::ifstream(shipped / "Scenes/MainScene.json"));
  json objects = json::array();
  for (json& object : scene["objects"]) {
    const std::string name = object.value("name", "");
    if (name == "States") {
      objects.push_back(TestStates());
    } else if (name == "Player") {
      object["position"] = {3, 0, 10};
      objects.push_back(object);
    } else if (name == "Options") {
      for (json& record : object["children"])
        for (json& component : record["components"])
          if (component["type"] == "EnemyOptions") {
            component["EnemyPath"] = {{"ref", "road"}};
            component["EnemiesPool"] = {{"ref", "enemiesPool"}};
          } else if (component["type"] == "StatesOptions") {
            component["PlayerState"] = {{"ref", "home"}};
            component["EnemyStates"] = json::array({{{"ref", "north"}}});
          }
      objects.push_back(object);
    } else if (name != "Ground" && name != "Trees" && name != "EnemyPath" && name != "EnemiesPool") {
      objects.push_back(object);
    }
  }
  // The road runs from the barracks down x = 0 and ends beside the soldier, inside his range
  // (7 m with the first rifle), so no enemy gets past him.
  objects.push_back(json::parse(R"({"name": "EnemyPath", "id": "road",
    "components": [{"type": "SplinePath", "points": [[0, 0, 40], [0, 0, 5]]}]})"));
  objects.push_back(json::parse(R"({"name": "EnemiesPool", "id": "enemiesPool", "active": false})"));
  scene["objects"] = objects;
  return scene;
}

class EnemyWavesScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("enemy_waves_scenario_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    const fs::path shipped = GAME_CONTENT_DIR;
    fs::create_directories(root_);
    std::error_code copied;
    fs::copy(shipped, root_ / "content", fs::copy_options::recursive, copied);
    ASSERT_FALSE(copied) << copied.message();
    std::ofstream(root_ / "content/Scenes/MainScene.json") << ScenarioScene(shipped).dump(1);
    app::GameOptions options;
    options.headless = true;
    options.contentDir = (root_ / "content").string();
    options.dataDir = (root_ / "data").string();
    options.startScene = "MainScene";
    game_ = std::make_unique<app::GameApplication>(options);
    ASSERT_TRUE(game_->Boot());
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(root_);
  }
  app::MainContext* Context() { return game_->mainContext(); }
  void Frames(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) game_->Frame(1.f / 60);
  }

  fs::path root_;
  std::unique_ptr<app::GameApplication> game_;
};

TEST_F(EnemyWavesScenario, TheSoldierClearsBothWavesAndThePoolGetsEveryEnemyBack) {
  app::MainContext* context = Context();
  ASSERT_NE(context, nullptr);
  auto& in = context->injector();
  auto* pool = in.Get<campaign::EnemiesPool>();
  auto* model = in.Get<data::IGameModel>();
  ASSERT_NE(pool, nullptr);
  ASSERT_NE(model, nullptr);
  auto* north = game_->world().Find("North");
  ASSERT_NE(north, nullptr);
  // Mark the first wave as played, as a save would have restored it.
  game_->world().Find("FirstWave")->SetActive(false);
  platform::core::Transform* attackers = &game_->world().Find("Attackers")->transform();

  int waveStarts = 0, waveFinishes = 0, spawns = 0, deaths = 0, xpPayouts = 0, softPiles = 0;
  // Dead and not yet taken again: a second death signal from one of these is a double payout.
  std::set<campaign::IEnemy*> lying;
  bool doubleDeath = false;
  std::vector<int> waveCounts;
  platform::ioc::Connections listen;
  listen.Listen(in.Get<shared::WaveStartedSignal>(), [&](float, int count) {
    ++waveStarts;
    waveCounts.push_back(count);
  });
  listen.Listen(in.Get<shared::WaveFinishedSignal>(), [&] { ++waveFinishes; });
  listen.Listen(in.Get<shared::WaveEnemySpawnedSignal>(), [&] { ++spawns; });
  listen.Listen(in.Get<shared::EnemyDeadSignal>(), [&](campaign::IEnemy* enemy) {
    ++deaths;
    if (!lying.insert(enemy).second) doubleDeath = true;
  });
  listen.Listen(in.Get<shared::AddPlayerXpSignal>(), [&](float amount) {
    EXPECT_GT(amount, 0.f);
    ++xpPayouts;
  });
  listen.Listen(in.Get<shared::SpawnCurrencySignal>(), [&](shared::SpawnCurrencyModel* coins) {
    if (coins->Type == shared::CurrencyType::Soft) ++softPiles;
  });
  // Heard after the barrack's mediator has placed the enemy, the newest attacker.
  for (auto* name : {"BarrackA", "BarrackB"}) {
    auto* barrack = game_->world().Find(name)->GetComponent<campaign::EnemyBarrackView>();
    ASSERT_NE(barrack, nullptr);
    listen.Listen(barrack->OnSpawnSignal, [&](shared::EnemyType) {
      ASSERT_GT(attackers->childCount(), 0);
      lying.erase(attackers->GetChild(attackers->childCount() - 1).gameObject().GetComponent<campaign::IEnemy>());
    });
  }

  platform::core::LogCapture log;
  in.Get<shared::StartAttackSignal>()->Dispatch();
  // Both waves, the deaths, the sinking and the return to the pool, with room to spare.
  for (int second = 0; second < 120; ++second) {
    Frames(1);
    bool allIdle = true;
    for (const auto& [type, typePool] : pool->Pools()) allIdle = allIdle && typePool->CountActive() == 0;
    if (waveStarts == 2 && model->EnemySpawningBarracks().empty() && attackers->childCount() == 0 && allIdle &&
        deaths == kWaveA + kWaveB)
      break;
  }

  EXPECT_EQ(waveCounts, (std::vector<int>{kWaveA, kWaveB}));
  EXPECT_EQ(waveFinishes, 1) << "B's start announces the end of A's wave";
  EXPECT_EQ(spawns, kWaveA + kWaveB);
  EXPECT_EQ(deaths, kWaveA + kWaveB);
  EXPECT_FALSE(doubleDeath);
  // Killed by the soldier, not by reaching the camp: every death pays once.
  EXPECT_EQ(xpPayouts, deaths);
  EXPECT_EQ(softPiles, deaths);
  EXPECT_TRUE(model->EnemySpawningBarracks().empty());
  EXPECT_EQ(attackers->childCount(), 0);
  int idle = 0;
  for (const auto& [type, typePool] : pool->Pools()) {
    EXPECT_EQ(typePool->CountActive(), 0) << typePool->name();
    idle += typePool->CountInactive();
  }
  // Never more than a wave on the field at once, so the pools hold at most that many.
  EXPECT_GE(idle, 1);
  EXPECT_LE(idle, kWaveA + kWaveB);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
