#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"

namespace fs = std::filesystem;

namespace {

// The loading scene of the game (its loader alone) in front of an empty main scene.
class GameApplicationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("game_application_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "content/Scenes");
    std::ofstream(root_ / "content/Scenes/LoadingScene.json")
        << R"({"objects": [{"name": "SceneLoader", "components": [{"type": "SceneLoader"}]}]})";
    std::ofstream(root_ / "content/Scenes/MainScene.json") << R"({"objects": [{"name": "Ground"}]})";
    options_.headless = true;
    options_.contentDir = (root_ / "content").string();
    options_.dataDir = (root_ / "data").string();
    options_.remoteConfigDelay = 0;
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(root_);
  }

  void Boot() {
    game_.reset();
    game_ = std::make_unique<app::GameApplication>(options_);
    ASSERT_TRUE(game_->Boot());
  }
  // Frames until the loader has unloaded its scene and the main scene is the active one.
  bool RunLoader() {
    for (int frame = 0; frame < 120; ++frame) {
      game_->Frame(1.f / 60);
      platform::core::Scene* active = game_->world().activeScene();
      if (active && active->name() == "MainScene" && !game_->world().GetSceneByName("LoadingScene")) return true;
    }
    return false;
  }

  fs::path root_;
  app::GameOptions options_;
  std::unique_ptr<app::GameApplication> game_;
};

}  // namespace

// The loader's first-start steps run once per run: not again after a reload within the run,
// but again for a second game made in the same process.
TEST_F(GameApplicationFixture, EveryGameStartsAsAFirstStartAndAReloadDoesNot) {
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_TRUE(game_->loaderRun().IsFirstInit);
  ASSERT_TRUE(RunLoader());
  EXPECT_FALSE(game_->loaderRun().IsFirstInit);
  EXPECT_EQ(game_->world().time().targetFrameRate, 60);
  EXPECT_EQ(game_->globalConfig().PreviousSceneName, "LoadingScene");

  // A lost state remembers the main scene and loads the loading scene alone.
  game_->world().Facility<shared::GlobalConfigHelper>()->PreviousSceneName = "MainScene";
  game_->world().time().targetFrameRate = -1;  // shows whether the first-start steps run again
  game_->scenes().LoadScene("LoadingScene");
  ASSERT_TRUE(RunLoader());
  EXPECT_EQ(game_->globalConfig().PreviousSceneName, "MainScene");
  EXPECT_EQ(game_->world().time().targetFrameRate, -1);

  // The next game in this process knows nothing of the first one.
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_TRUE(game_->loaderRun().IsFirstInit);
  EXPECT_EQ(game_->globalConfig().PreviousSceneName, "");
  ASSERT_TRUE(RunLoader());
  EXPECT_FALSE(game_->loaderRun().IsFirstInit);
  EXPECT_EQ(game_->world().time().targetFrameRate, 60);
  EXPECT_EQ(game_->globalConfig().PreviousSceneName, "LoadingScene");
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// The run's summary counts the errors written through the game's log facade, and only the
// ones of this run.
TEST_F(GameApplicationFixture, TheSummaryCountsTheErrorsOfTheLogFacade) {
  platform::core::LogCapture log;
  shared::Debugger::LogError("GameApplicationTest -> an error before the run");
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_TRUE(RunLoader());
  EXPECT_EQ(nlohmann::json::parse(game_->SummaryJson())["errors"], 0);
  shared::Debugger::LogError("GameApplicationTest -> an error of the run");
  shared::Debugger::Log("GameApplicationTest -> a message of the run");
  EXPECT_EQ(nlohmann::json::parse(game_->SummaryJson())["errors"], 1);
  EXPECT_TRUE(log.Contains("E GameApplicationTest -> an error of the run"));
}
