#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "platform/core/Log.h"
#include "platform/ioc/Injector.h"

namespace fs = std::filesystem;

namespace {
app::GameOptions HeadlessRun(const fs::path& dataDir) {
  app::GameOptions options;
  options.headless = true;
  options.frames = 60;
  options.contentDir = GAME_CONTENT_DIR;
  options.dataDir = dataDir.string();
  return options;
}

data::DataManager* FindDataManager(app::GameApplication& game) {
  app::MainContext* context = game.mainContext();
  return context ? context->injector().Get<data::DataManager>() : nullptr;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

// The first run creates the save; the second run reads it back, values and all.
TEST(SaveAcrossRuns, FirstRunCreatesTheSaveAndTheNextOneLoadsIt) {
  const fs::path dataDir = fs::temp_directory_path() / ("save_runs_" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const fs::path saveFile = dataDir / "Saves" / "Save.txt";
  {
    platform::core::LogCapture log;
    app::GameApplication game(HeadlessRun(dataDir));
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
  ASSERT_TRUE(fs::exists(saveFile));
  auto saved = nlohmann::ordered_json::parse(ReadFile(saveFile));
  saved["SoftCount"] = 77;  // as if the player had earned coins
  std::ofstream(saveFile) << saved.dump();
  {
    platform::core::LogCapture log;
    app::GameApplication game(HeadlessRun(dataDir));
    ASSERT_TRUE(game.Boot());
    game.Frame(1.f / 60);
    game.Frame(1.f / 60);
    data::DataManager* dataManager = FindDataManager(game);
    ASSERT_NE(dataManager, nullptr);
    ASSERT_NE(dataManager->SaveInfo(), nullptr);
    EXPECT_EQ(dataManager->SaveInfo()->SoftCount, 77);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
  fs::remove_all(dataDir);
}
