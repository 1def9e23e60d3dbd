#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "app/MainContextRoot.h"
#include "platform/core/Log.h"

// The shipped content boots headless: the loading scene brings up the main scene, whose
// context starts, and nothing logs an error.
TEST(HeadlessBoot, LoadingSceneBringsUpTheMainSceneWithoutErrors) {
  app::GameOptions options;
  options.headless = true;
  options.frames = 120;
  options.contentDir = GAME_CONTENT_DIR;
  const auto dataDir = std::filesystem::temp_directory_path() / ("headless_boot_" + std::to_string(::getpid()));
  options.dataDir = dataDir.string();
  platform::core::LogCapture log;
  app::GameApplication game(options);
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(game.Run(), 0);
  EXPECT_EQ(game.framesRun(), 120);
  EXPECT_NE(game.world().GetSceneByName("MainScene"), nullptr);
  EXPECT_NE(game.mainContext(), nullptr);
  auto summary = nlohmann::json::parse(game.SummaryJson());
  EXPECT_EQ(summary["errors"], 0) << log.Text();
  EXPECT_EQ(summary["frames"], 120);
  EXPECT_NEAR(summary["gameSeconds"].get<double>(), 2.0, 1e-3);
  std::filesystem::remove_all(dataDir);
}
