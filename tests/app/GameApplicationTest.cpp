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
#include "platform/sdk/IAds.h"
#include "platform/sdk/IMonetisationSdk.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"
#include "support/SmallMainScene.h"
#include "support/TestSdk.h"

namespace fs = std::filesystem;

namespace {

// The loading scene of the game (its loader alone) in front of the smallest main scene.
class GameApplicationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("game_application_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "content/Scenes");
    std::ofstream(root_ / "content/Scenes/LoadingScene.json")
        << R"({"objects": [{"name": "SceneLoader", "components": [{"type": "SceneLoader"}]}]})";
    testing_support::WriteSmallMainScene(root_ / "content");
    options_.headless = true;
    options_.contentDir = (root_ / "content").string();
    options_.dataDir = (root_ / "data").string();
    options_.remoteConfigDelay = 0;
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(root_);
  }

  // With `gamesOwnSdk` the game keeps the SDK it makes itself (the local one).
  void Boot(bool gamesOwnSdk = false) {
    game_.reset();
    game_ = std::make_unique<app::GameApplication>(options_);
    if (!gamesOwnSdk) game_->UseSdk(&sdk_, &sdk_);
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
  // Up from the start, so the loader waits only for the remote configuration.
  testing_support::TestSdk sdk_{true};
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

// The loader waits for the SDK's start within its budget, and hears of a banner loaded
// while it waits (the advertisements read that flag later).
TEST_F(GameApplicationFixture, TheLoaderWaitsForTheSdkAndNotesABannerLoadedMeanwhile) {
  options_.sdkInitDelay = 1;
  ASSERT_NO_FATAL_FAILURE(Boot(true));
  auto* sdk = game_->world().Facility<platform::sdk::IMonetisationSdk>();
  ASSERT_NE(sdk, nullptr);
  for (int frame = 0; frame < 50; ++frame) game_->Frame(1.f / 60);
  EXPECT_NE(game_->world().GetSceneByName("LoadingScene"), nullptr) << "gone before the SDK started";
  ASSERT_TRUE(RunLoader());
  EXPECT_TRUE(sdk->IsInitialized());
  EXPECT_FALSE(game_->globalConfig().IsBannerLoaded);

  options_.sdkInitDelay = 0;
  options_.remoteConfigDelay = 1.5f;
  ASSERT_NO_FATAL_FAILURE(Boot(true));
  game_->world().Facility<platform::sdk::IAds>()->LoadBanner();
  ASSERT_TRUE(RunLoader());
  EXPECT_TRUE(game_->globalConfig().IsBannerLoaded);
}

// The run's summary counts the errors written through the game's log facade, and only the
// ones of this run.
TEST_F(GameApplicationFixture, TheSummaryCountsTheErrorsOfTheLogFacade) {
  platform::core::LogCapture log;
  shared::Debugger::LogError("GameApplicationTest -> an error before the run");
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_TRUE(RunLoader());
  EXPECT_EQ(nlohmann::json::parse(game_->SummaryJson())["errors"], 0) << log.Text();
  shared::Debugger::LogError("GameApplicationTest -> an error of the run");
  shared::Debugger::Log("GameApplicationTest -> a message of the run");
  EXPECT_EQ(nlohmann::json::parse(game_->SummaryJson())["errors"], 1);
  EXPECT_TRUE(log.Contains("E GameApplicationTest -> an error of the run"));
}

// A main scene that cannot start the game is an error, and the run ends at once with exit
// code 1 instead of playing nothing until its limit.
TEST_F(GameApplicationFixture, AMainSceneThatCannotStartTheGameEndsTheRunWithAnError) {
  const struct {
    const char* scene;  // null: no main scene file at all
    const char* message;
  } cases[] = {
      {R"({"objects": []})", "SceneLoader -> MainScene has no objects"},
      {R"({"objects": [{"name": "Ground"}]})", "SceneLoader -> MainScene has no root object with a MainContextRoot"},
      {R"({"objects": [{"name": "Root", "components": [{"type": "MainContextRoot"}]}]})",
       "SceneLoader -> MainScene: the game's context failed to start"},
      {nullptr, "SceneLoader -> the main scene did not load"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    if (c.scene)
      testing_support::WriteSmallMainScene(root_ / "content", c.scene);
    else
      fs::remove(root_ / "content/Scenes/MainScene.json");
    options_.frames = 600;
    platform::core::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(game_->Run(), 1);
    EXPECT_LT(game_->framesRun(), 600);
    EXPECT_TRUE(game_->loaderRun().MainSceneFailed);
    EXPECT_TRUE(log.Contains(c.message)) << log.Text();
    EXPECT_GE(nlohmann::json::parse(game_->SummaryJson())["errors"].get<int>(), 1);
  }
}

// The same check for a run started straight on the main scene: the boot fails.
TEST_F(GameApplicationFixture, AStartStraightOnABrokenMainSceneFailsTheBoot) {
  testing_support::WriteSmallMainScene(root_ / "content", R"({"objects": [{"name": "Ground"}]})");
  options_.startScene = "MainScene";
  platform::core::LogCapture log;
  game_ = std::make_unique<app::GameApplication>(options_);
  EXPECT_FALSE(game_->Boot());
  EXPECT_TRUE(log.Contains("GameApplication -> MainScene has no root object with a MainContextRoot")) << log.Text();
  EXPECT_EQ(game_->ExitCode(), 1);

  testing_support::WriteSmallMainScene(root_ / "content");
  game_ = std::make_unique<app::GameApplication>(options_);
  EXPECT_TRUE(game_->Boot()) << log.Text();
  EXPECT_EQ(game_->ExitCode(), 0);
}

// A target beyond the campaign's last state can never be reached: said once the campaign is
// up, and the run ends with exit code 1 instead of going on for ever.
TEST_F(GameApplicationFixture, AnUntilStateBeyondTheCampaignEndsTheRun) {
  options_.untilState = 2;  // the small main scene holds one state
  options_.frames = 600;
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(game_->Run(), 1);
  EXPECT_LT(game_->framesRun(), 600);
  EXPECT_EQ(log.Errors(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("--until-state 2: the campaign's last state is 1; the run ends here")) << log.Text();
}
