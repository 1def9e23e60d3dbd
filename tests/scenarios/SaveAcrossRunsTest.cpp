/*
 * Boots the whole game headless against a throwaway data directory and checks what becomes of the
 * save file between launches. One test lets a game write its save, edits the JSON on disk and
 * boots a second game on the same directory. The other plants a cut-off save before boot and
 * watches the notice appear and go. Each test clears its directory first and last, so no state
 * carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "app/SaveNoticeView.h"
#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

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

// Null when the game has no main context; the caller asserts on the result before using it.
data::DataManager* FindDataManager(app::GameApplication& game) {
  app::MainContext* context = game.mainContext();
  return context ? context->injector().Get<data::DataManager>() : nullptr;
}

// A file that cannot be opened gives an empty string, which the JSON parser then rejects.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

// The first run creates the save; the second run reads it back, values and all.
TEST(SaveAcrossRuns, FirstRunCreatesTheSaveAndTheNextOneLoadsIt) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // saves.
  const fs::path dataDir = fs::temp_directory_path() / ("save_runs_" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const fs::path saveFile = dataDir / "Saves" / "Save.txt";
  {
    platform::core::LogCapture log;
    // The inner block destroys the first game before its save is read, so the second launch meets
    // only what reached the disk.
    app::GameApplication game(HeadlessRun(dataDir));
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
  ASSERT_TRUE(fs::exists(saveFile));
  auto saved = nlohmann::ordered_json::parse(ReadFile(saveFile));
  saved["SoftCount"] = 77;  // as if the player had earned coins
  // The temporary stream closes at the end of this statement, so the edited save is flushed before
  // the next game boots.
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

// A save the game cannot read starts a new game: the player reads so on the play screen,
// with the name the old file is kept under, and the notice goes by itself.
TEST(SaveAcrossRuns, UnreadableSaveIsToldOnThePlayScreen) {
  const fs::path dataDir = fs::temp_directory_path() / ("save_notice_" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir / "Saves");
  // The JSON stops right after the colon, so it has no value to parse.
  std::ofstream(dataDir / "Saves" / "Save.txt") << "{\"SoftCount\":";
  app::GameOptions options = HeadlessRun(dataDir);
  app::GameApplication game(options);
  ASSERT_TRUE(game.Boot());
  // One second of play: the notice must be up by now and still showing.
  for (int i = 0; i < 60; ++i) game.Frame(1.f / 60);
  platform::core::GameObject* root = game.world().Find("SaveNotice");
  ASSERT_NE(root, nullptr);
  auto* notice = root->GetComponent<app::SaveNoticeView>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsShown());
  ASSERT_NE(notice->messageText, nullptr);
  EXPECT_NE(notice->messageText->text.find("Save.txt.unreadable"), std::string::npos) << notice->messageText->text;
  EXPECT_TRUE(notice->panel->gameObject().activeInHierarchy());
  // Ten more seconds without any input, so only the notice's own timing can hide it.
  for (int i = 0; i < 60 * 10; ++i) game.Frame(1.f / 60);
  EXPECT_FALSE(notice->IsShown());
  EXPECT_FALSE(notice->panel->gameObject().activeInHierarchy());
  fs::remove_all(dataDir);
}
