// The loading scene against an SDK and a remote configuration the test controls: one 10 s
// budget for every wait, the start-up advertisements and the banner flag, the level data
// taken from the remote value or the shipped file and applied to the fresh main scene at
// every load, parsed only once per run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameApplication.h"
#include "app/ProgressBar.h"
#include "app/SceneLoader.h"
#include "campaign/EnemiesStateView.h"
#include "data/StatesConfigJson.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "shared/GlobalConfigHelper.h"
#include "support/SmallMainScene.h"
#include "support/TestSdk.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.f / 60;

// A record for the small main scene's one state, "S".
std::string LevelData(int reward) {
  return R"([{"Id": "S", "HpMultiplier": 1.5, "SpeedMultiplier": 1.25, "StateNumber": 0, "WinReward": )" +
         std::to_string(reward) + R"(, "FirstWaveEnemies": [], "StateBarracks": null}])";
}

class SceneLoaderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("scene_loader_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "content/Scenes");
    fs::create_directories(root_ / "content/Levels");
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "content/Scenes/LoadingScene.json") << R"({"objects": [
      {"name": "Bar", "id": "bar", "components": [{"type": "ProgressBar"}]},
      {"name": "SceneLoader", "components": [{"type": "SceneLoader", "loadingBar": {"ref": "bar"},
                                              "defaultLevelConfig": "Levels/Level.json"}]}]})";
    // The small main scene with the level data's applier before its context root.
    std::string scene = testing_support::SmallMainSceneJson;
    const std::string rootObject = R"({"name": "Root")";
    scene.insert(scene.find(rootObject), R"({"name": "LevelData", "components": [
      {"type": "RemoteInitializator", "enemyStates": [{"ref": "state"}]}, {"type": "RemoteConfigurator"}]},
      )");
    testing_support::WriteSmallMainScene(root_ / "content", scene.c_str());
    WriteDefaultLevelData(LevelData(777));
    options_.headless = true;
    options_.contentDir = (root_ / "content").string();
    options_.dataDir = (root_ / "data").string();
    options_.remoteConfigDelay = 0;
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(root_);
  }

  void WriteDefaultLevelData(const std::string& text) { std::ofstream(root_ / "content/Levels/Level.json") << text; }
  void WriteRemoteLevelData(const std::string& text) {
    std::ofstream(root_ / "data/remote_config.json") << RemoteConfigFile(text);
  }
  // The remote configuration's file, holding the level data as one JSON text value.
  static std::string RemoteConfigFile(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c == '\n' ? ' ' : c;
    }
    return R"({"S_LEVELS_CONFIG_NEW": )" + quoted + "\"}";
  }

  void Boot() {
    game_.reset();
    game_ = std::make_unique<app::GameApplication>(options_);
    game_->UseSdk(&sdk_, &sdk_);
    ASSERT_TRUE(game_->Boot());
  }
  bool Loaded() {
    platform::core::Scene* active = game_->world().activeScene();
    return active && active->name() == "MainScene" && !game_->world().GetSceneByName("LoadingScene");
  }
  // Frames until the loading scene is gone; the game time it took, or -1 past `maxSeconds`.
  float RunLoader(float maxSeconds = 12) {
    const float start = game_->world().time().time;
    for (int frame = 0; frame < static_cast<int>(maxSeconds / kFrame); ++frame) {
      if (auto* bar = Find<app::ProgressBar>("LoadingScene")) lastBar = bar->Progress();
      game_->Frame(kFrame);
      if (Loaded()) return game_->world().time().time - start;
    }
    return -1;
  }
  template <class C>
  C* Find(const char* sceneName) {
    platform::core::Scene* scene = game_->world().GetSceneByName(sceneName);
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
      if (auto* c = root->GetComponent<C>()) return c;
    return nullptr;
  }
  campaign::EnemiesStateView* State() { return Find<campaign::EnemiesStateView>("MainScene"); }
  // A lost state: the loading scene alone again.
  void Reload() {
    game_->world().Facility<shared::GlobalConfigHelper>()->PreviousSceneName = "MainScene";
    game_->scenes().LoadScene("LoadingScene");
  }

  fs::path root_;
  app::GameOptions options_;
  testing_support::TestSdk sdk_{false};
  std::unique_ptr<app::GameApplication> game_;
  float lastBar = 0;
};

}  // namespace

// Neither the SDK nor the remote configuration ever answers: the main scene is still reached
// after the budget, with the shipped level data, and the loading scene is gone.
TEST_F(SceneLoaderFixture, TheBudgetEndsEveryWait) {
  options_.noRemoteConfig = true;
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  const float took = RunLoader();
  ASSERT_GT(took, 0) << "still loading after 12 s";
  EXPECT_GT(took, app::SceneLoader::MaxLoadingTime - 0.1f) << "waited for the SDK";
  EXPECT_LT(took, app::SceneLoader::MaxLoadingTime + 0.2f);
  EXPECT_FLOAT_EQ(lastBar, 1.f) << "a budget spent shows a full bar";
  ASSERT_NE(State(), nullptr);
  EXPECT_EQ(State()->winRewardAmount, 777);
  EXPECT_FLOAT_EQ(State()->enemyHpMultiplier, 1.5f);
  EXPECT_FLOAT_EQ(State()->enemySpeedMultiplier, 1.25f);
  // The start-up advertisements were for the loading only.
  EXPECT_EQ(sdk_.InitializedListeners(), 0u);
  sdk_.Initialize();
  EXPECT_TRUE(sdk_.preloaded.empty());
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// An SDK that comes up during the loading preloads the start-up advertisements and ends the
// wait; a banner loaded meanwhile is remembered for the run.
TEST_F(SceneLoaderFixture, AnSdkThatComesUpPreloadsAndEndsTheWait) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  for (int i = 0; i < 60; ++i) game_->Frame(kFrame);
  EXPECT_FALSE(Loaded()) << "waits for the SDK";
  EXPECT_FALSE(game_->globalConfig().IsBannerLoaded);
  sdk_.OnBannerLoaded().Dispatch();
  EXPECT_TRUE(game_->globalConfig().IsBannerLoaded);
  sdk_.Initialize();
  EXPECT_EQ(sdk_.preloaded, (std::vector<std::string>{"rewarded init_rewarded", "inter init_inter"}));
  const float took = RunLoader(0.2f);
  EXPECT_GT(took, 0) << "the SDK's start ends the wait";
  EXPECT_EQ(game_->globalConfig().PreviousSceneName, "LoadingScene");
}

// After a lost state the loader runs again: it does not wait for an SDK that was ready, and
// applies the level data parsed at the first load to the new main scene without reading again.
TEST_F(SceneLoaderFixture, TheSecondLoadWaitsForNothingAndKeepsTheLevelData) {
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  for (int i = 0; i < 30; ++i) game_->Frame(kFrame);
  sdk_.Initialize();
  ASSERT_GT(RunLoader(), 0);
  ASSERT_TRUE(game_->loaderRun().StatesConfig.has_value());
  EXPECT_EQ(State()->winRewardAmount, 777);

  WriteDefaultLevelData(LevelData(5));
  WriteRemoteLevelData(LevelData(6));
  Reload();
  const size_t preloads = sdk_.preloaded.size();
  const float took = RunLoader();
  ASSERT_GT(took, 0);
  EXPECT_LT(took, 0.5f) << "nothing left to wait for: the scene load and one state";
  EXPECT_EQ(State()->winRewardAmount, 777) << "applied again to the fresh scene, from the first parse";
  EXPECT_EQ(sdk_.preloaded.size(), preloads);
  EXPECT_EQ(game_->globalConfig().PreviousSceneName, "MainScene");
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// Where the level data comes from, and what a document that fails leaves: the scene's values.
TEST_F(SceneLoaderFixture, TheLevelDataComesFromTheRemoteValueOrTheShippedFile) {
  const struct {
    const char* name;
    std::string remote;  // empty: no remote file
    std::string shipped;
    int reward;         // the state's reward after loading (1000: the scene's own)
    const char* error;  // logged, or null for none
  } cases[] = {
      {"remote value", LevelData(6), LevelData(777), 6, nullptr},
      {"remote empty marker", "\"\"", LevelData(777), 777, nullptr},
      {"no remote value", "", LevelData(777), 777, nullptr},
      {"broken remote value: no fallback", "[{\"Id\": ", LevelData(777), 1000,
       "SceneLoader -> No remote states config data loaded"},
      {"broken shipped file", "", "{nope", 1000, "SceneLoader -> No remote states config data loaded"},
      {"unknown id", "", R"([{"Id": "Nowhere", "WinReward": 3}, {"Id": "S", "WinReward": 4}])", 4,
       "RemoteInitializator -> No remote state data for Id: Nowhere"},
  };
  sdk_.Initialize();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(root_ / "data/remote_config.json");
    if (!c.remote.empty()) WriteRemoteLevelData(c.remote);
    WriteDefaultLevelData(c.shipped);
    platform::core::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_GT(RunLoader(), 0);
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(State()->winRewardAmount, c.reward);
    if (c.error)
      EXPECT_TRUE(log.Contains(c.error)) << log.Text();
    else
      EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
}

// The authoring tool writes the scene's states as the scene sets them (no data applied) and
// exits; a main scene without the tool is an error.
TEST_F(SceneLoaderFixture, WriteLevelDataWritesTheScenesOwnValues) {
  options_.writeLevelData = "Test_1";
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(game_->Run(), 0);
  EXPECT_EQ(game_->framesRun(), 0);
  std::ifstream in(root_ / "data/Varndale/Data/RemoteData/RemoteConfigLevels_Test_1.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto written = data::StatesConfigJson::Read(text.str(), "written");
  ASSERT_TRUE(written.has_value()) << text.str();
  ASSERT_EQ(written->size(), 1u);
  EXPECT_EQ((*written)[0].Id, "S");
  EXPECT_EQ((*written)[0].WinReward, 1000) << "the scene's value, not the shipped data's 777";
  EXPECT_FALSE((*written)[0].StateBarracks.has_value()) << "a state with fewer than two waves";
  EXPECT_EQ(log.Errors(), 0) << log.Text();

  testing_support::WriteSmallMainScene(root_ / "content");
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(game_->Run(), 1);
  EXPECT_TRUE(log.Contains("GameApplication -> MainScene has no root object with a RemoteConfigurator")) << log.Text();
}
