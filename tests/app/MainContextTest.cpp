/*
 * Boots a whole headless game on a small main scene and examines the context that the scene
 * creates. The tests read the injector's and command binder's records for the wiring order,
 * dispatch signals to see which commands still respond, and watch the world's time scale to see
 * what pauses the game. A fixture writes the content to a temporary directory, boots before each
 * test and clears everything afterwards, so each test begins with a context that has already
 * started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/AppComponents.h"
#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "data/CommonOptions.h"
#include "data/DataComponents.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"
#include "shared/Signals.h"
#include "support/SmallMainScene.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Owns the temporary directory, the log capture and the game. The process id in the directory name
// keeps test processes running side by side apart; tests within one process reuse the name, which
// is why the directory is removed after each.
class MainContextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("main_context_test_" + std::to_string(::getpid()));
    // The scene has to be on disk before Boot, which loads it.
    testing_support::WriteSmallMainScene(root_ / "content");
    // Capturing begins before the game exists, so errors logged while booting count too.
    log_ = std::make_unique<core::LogCapture>();
    app::GameOptions options;
    options.headless = true;
    options.contentDir = (root_ / "content").string();
    options.dataDir = (root_ / "data").string();
    options.startScene = "MainScene";
    game_ = std::make_unique<app::GameApplication>(options);
    // A fatal failure here makes gtest skip the test body, while TearDown still runs.
    ASSERT_TRUE(game_->Boot());
  }
  void TearDown() override {
    // The game goes first, while its files and the log capture still exist.
    game_.reset();
    log_.reset();
    fs::remove_all(root_);
  }
  app::MainContext* Context() { return game_->mainContext(); }
  // A lost state reloads the main scene: a fresh context.
  app::MainContext* Reload() {
    // No frame is run between the load and the lookup, so the new context must be in place when
    // LoadScene returns. Pointers taken from the earlier context should not be used after this.
    game_->scenes().LoadScene("MainScene");
    return Context();
  }

  fs::path root_;
  std::unique_ptr<core::LogCapture> log_;
  std::unique_ptr<app::GameApplication> game_;
};

// Keeps the records' order, which is what the checks below compare.
std::vector<std::string> Names(const std::vector<ioc::BindingRecord>& records) {
  std::vector<std::string> out;
  for (auto& r : records) out.emplace_back(r.type);
  return out;
}

// Expected appears in names in this relative order.
void ExpectInOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected) {
  // One past the last match, so other names may stand between two expected ones but none may come
  // earlier. For names A, X, B and expected A, B: A is found at 0, the search resumes at 1 and
  // finds B at 2. For B, A the search for B starts past it and fails.
  size_t at = 0;
  for (const auto& e : expected) {
    auto it = std::find(names.begin() + static_cast<long>(at), names.end(), e);
    // The assertion leaves only this helper; the calling test carries on with its later checks.
    ASSERT_NE(it, names.end()) << e << " missing or out of order";
    at = static_cast<size_t>(it - names.begin()) + 1;
  }
}

}  // namespace

TEST_F(MainContextFixture, BindsInTheWiringOrder) {
  app::MainContext* context = Context();
  ASSERT_TRUE(context);
  EXPECT_EQ(log_->Errors(), 0) << log_->Text();
  EXPECT_FALSE(context->failed());
  const auto names = Names(context->injector().Records());
  // Option records in the order of the scene's list, before every service and signal.
  ExpectInOrder(names, {"data::PlayerOptions",
                        "data::CommonOptions",
                        "data::IGameModel",
                        "player::TouchManager",
                        "shared::CoroutineExecutor",
                        "shared::PrefabsManager",
                        "campaign::StatesManager",
                        "progression::StatsHelper",
                        "data::DataManager",
                        "data::DateManager",
                        "app::ContainerBridge",
                        "player::FxPool",
                        "shared::OnTouchBeganSignal",
                        "shared::OnTouchMovedSignal",
                        "shared::OnTouchEndSignal",
                        "shared::EnemyDeadSignal",
                        "shared::OnCurrencyAmountUpdatedSignal",
                        "shared::StartAttackSignal",
                        "shared::OnSceneViewLoadedSignal",
                        "shared::OnSceneViewUnloadingStartedSignal",
                        "shared::OnSceneViewUnloadedSignal",
                        "shared::StartSignal",
                        "shared::ProcessLevelStartSignal",
                        "shared::SetPauseGameSignal",
                        "shared::ApplyOfferSignal"});
  // Commands: the four once-bindings of the level flow first, then the pooled ones.
  const auto commands = context->commandBinder().Records();
  ExpectInOrder(
      Names(commands),
      {"shared::StartSignal", "shared::ProcessLevelStartSignal", "shared::ProcessStateWinSignal",
       "shared::ProcessStateLoseSignal", "shared::SpawnDamageFxSignal", "shared::SpawnExplosionFxSignal",
       "shared::SetPauseGameSignal", "shared::ResetPlayerProgressSignal", "shared::ProcessRemoteConfigInitedSignal"});
  // The relative order above would let another binding slip in between, so the kinds are checked
  // by position: 0 to 3 once, and 4 already pooled.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(commands[i].kind, ioc::BindingKind::Once) << commands[i].type;
  EXPECT_EQ(commands[4].kind, ioc::BindingKind::Pooled);
  // The option record came from the scene, with its values.
  auto* player = context->injector().Get<data::PlayerOptions>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->DefaultGoldAmount, 42);
  auto* common = context->injector().Get<data::CommonOptions>();
  // The camera is a reference to another scene object, so this also shows that references were
  // resolved, not just plain numbers read.
  ASSERT_TRUE(common && common->MainCamera());
  EXPECT_EQ(common->MainCamera()->name, "Camera");
}

TEST_F(MainContextFixture, StartRunsOncePerContextAndAReloadStartsAFreshOne) {
  app::MainContext* first = Context();
  ASSERT_TRUE(first);
  // StartCommand read the save into this context's facade.
  data::DataManager* firstData = first->injector().Get<data::DataManager>();
  ASSERT_NE(firstData, nullptr);
  EXPECT_NE(firstData->SaveInfo(), nullptr);
  // A second dispatch of the start signal reaches no command: the start messages, the
  // command's last step, are not asked for again.
  int startMessages = 0;
  // Added after booting, so the counter sees only what the dispatch below causes and not the
  // context's own start.
  first->injector().Get<shared::CheckAnyStartMessagesToShowSignal>()->AddListener([&] { ++startMessages; });
  first->injector().Get<shared::StartSignal>()->Dispatch();
  EXPECT_EQ(startMessages, 0);

  app::MainContext* second = Reload();
  ASSERT_TRUE(second);
  // A save present in the new facade shows that the start command ran again: a once-binding is
  // used up per context, not per process.
  data::DataManager* secondData = second->injector().Get<data::DataManager>();
  ASSERT_NE(secondData, nullptr);
  EXPECT_NE(secondData->SaveInfo(), nullptr);
}

TEST_F(MainContextFixture, OnlyThePausePopupPausesTheGame) {
  app::MainContext* context = Context();
  ASSERT_TRUE(context);
  auto& world_ = game_->world();
  // The system's pause and focus events, in the order of leaving the game and coming back, must
  // leave the time scale at 1.
  world_.SendApplicationPause(true);
  world_.SendApplicationFocus(false);
  world_.SendApplicationFocus(true);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 1.f);
  context->injector().Get<shared::SetPauseGameSignal>()->Dispatch(true);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 0.f);
  // Resuming the application must not undo a pause set through the signal; only dispatching false
  // does that.
  world_.SendApplicationPause(false);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 0.f);
  context->injector().Get<shared::SetPauseGameSignal>()->Dispatch(false);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 1.f);
}
