// The shipped game from its loading scene with a remote level-data value: a good one replaces
// the first state's posed wave with the data's figures, a broken one leaves the scene's own
// figures and values in place, with the loader's error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApplication.h"
#include "campaign/EnemiesStateView.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/TestSdk.h"

namespace fs = std::filesystem;

namespace {

std::string ShippedLevelData() {
  std::ifstream in(std::string(GAME_CONTENT_DIR) + "/Levels/DefaultLevelConfig.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LevelDataScenario, TheRemoteValueReplacesTheFirstWaveAndABrokenOneLeavesTheScenes) {
  nlohmann::json fewer = nlohmann::json::parse(ShippedLevelData());
  fewer[0]["FirstWaveEnemies"] = nlohmann::json::array({fewer[0]["FirstWaveEnemies"][0]});
  fewer[0]["WinReward"] = 999;
  const struct {
    const char* name;
    std::string remote;
    size_t posed;       // figures in State_1's first wave after loading
    const char* first;  // the name of the first one: the scene's own, or the template's
    int reward;
    const char* error;
  } cases[] = {
      {"a remote value", fewer.dump(), 1, "Fake_DefaultEnemy", 999, nullptr},
      {"a broken remote value", "[{\"Id\": \"State_1\", ", 4, "Enemy", 50,
       "SceneLoader -> No remote states config data loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::temp_directory_path() / ("level_data_scenario_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "remote_config.json") << nlohmann::json{{"S_LEVELS_CONFIG_NEW", c.remote}}.dump();
    app::GameOptions options;
    options.headless = true;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = dir.string();
    options.remoteConfigDelay = 0;
    testing_support::TestSdk sdk(true);
    platform::core::LogCapture log;
    {
      app::GameApplication game(options);
      game.UseSdk(&sdk, &sdk);
      ASSERT_TRUE(game.Boot());
      for (int i = 0; i < 120 && game.world().GetSceneByName("LoadingScene"); ++i) game.Frame(1.f / 60);
      ASSERT_EQ(game.world().GetSceneByName("LoadingScene"), nullptr) << "still loading";
      campaign::EnemiesStateView* state1 = nullptr;
      for (const auto& root : game.world().GetSceneByName("MainScene")->roots())
        for (auto* view : root->GetComponentsInChildren<campaign::EnemiesStateView>(true))
          if (view->id == "State_1") state1 = view;
      ASSERT_NE(state1, nullptr);
      EXPECT_EQ(state1->winRewardAmount, c.reward);
      platform::core::Transform& wave = state1->attackWaveObjects.front()->transform();
      ASSERT_EQ(static_cast<size_t>(wave.childCount()), c.posed);
      EXPECT_EQ(wave.GetChild(0).gameObject().name, c.first);
      EXPECT_EQ(state1->AttackingFakeEnemies().size(), c.posed) << "the state marches what stands there";
      if (c.error) {
        EXPECT_TRUE(log.Contains(c.error)) << log.Text();
      } else {
        EXPECT_EQ(log.Errors(), 0) << log.Text();
      }
    }
    fs::remove_all(dir);
  }
}

}  // namespace
