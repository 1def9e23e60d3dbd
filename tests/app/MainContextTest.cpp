#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/AppComponents.h"
#include "app/ContainerBridge.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "app/Signals.h"
#include "data/CommonOptions.h"
#include "data/DataComponents.h"
#include "data/PlayerOptions.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A main scene with two option records (in a deliberate order) and the context root.
constexpr const char* MainSceneJson = R"({"objects": [
  {"name": "Options", "id": "options",
   "components": [{"type": "OptionsRoot", "options": [{"ref": "options", "path": "Player"}, {"ref": "options", "path": "Common"}]}],
   "children": [{"name": "Common", "components": [{"type": "CommonOptions", "FxPoolContainer": {"ref": "fx"}}]},
                {"name": "Player", "components": [{"type": "PlayerOptions", "DefaultGoldAmount": 42}]}]},
  {"name": "Camera", "tag": "MainCamera"},
  {"name": "Fx", "id": "fx"},
  {"name": "Root", "components": [{"type": "MainContextRoot", "optionsRoot": {"ref": "options"}}]}
]})";

class MainContextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("main_context_test_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Scenes");
    std::ofstream(root_ / "Scenes/MainScene.json") << MainSceneJson;
    app::RegisterAppComponents(registry_);
    data::RegisterDataComponents(registry_);
    loader_ = std::make_unique<content::ContentLoader>(world_, registry_, root_);
    scenes_ = std::make_unique<scenes::SceneManager>(world_, *loader_);
    world_.SetFacility(loader_.get());
    world_.SetFacility(&views_);
    routines_.Install(world_);
  }
  void TearDown() override {
    for (auto* s : world_.scenes()) world_.UnloadScene(*s);
    routines_.Uninstall();
    fs::remove_all(root_);
  }
  app::MainContext* LoadMain() {
    core::Scene* scene = scenes_->LoadScene("MainScene");
    if (!scene) return nullptr;
    for (auto* o : scene->GetRootGameObjects())
      if (auto* r = o->GetComponent<app::MainContextRoot>()) return r->context();
    return nullptr;
  }

  fs::path root_;
  core::World world_;
  content::ComponentRegistry registry_;
  std::unique_ptr<content::ContentLoader> loader_;
  std::unique_ptr<scenes::SceneManager> scenes_;
  ioc::ViewRegistry views_;
  routines::RoutineRunner routines_;
};

std::vector<std::string> Names(const std::vector<ioc::BindingRecord>& records) {
  std::vector<std::string> out;
  for (auto& r : records) out.emplace_back(r.type);
  return out;
}

// Expected appears in names in this relative order.
void ExpectInOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const auto& e : expected) {
    auto it = std::find(names.begin() + static_cast<long>(at), names.end(), e);
    ASSERT_NE(it, names.end()) << e << " missing or out of order";
    at = static_cast<size_t>(it - names.begin()) + 1;
  }
}

}  // namespace

TEST_F(MainContextFixture, BindsInTheWiringOrder) {
  core::LogCapture log;
  app::MainContext* context = LoadMain();
  ASSERT_TRUE(context);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  const auto names = Names(context->injector().Records());
  // Option records in the order of the scene's list, before every service and signal.
  ExpectInOrder(names, {"data::PlayerOptions", "data::CommonOptions", "app::CoroutineExecutor", "app::PrefabsManager",
                        "app::ContainerBridge", "app::OnTouchBeganSignal", "app::OnTouchMovedSignal",
                        "app::OnTouchEndSignal", "app::EnemyDeadSignal", "app::OnCurrencyAmountUpdatedSignal",
                        "app::StartAttackSignal", "app::OnSceneViewLoadedSignal", "app::OnSceneViewUnloadingStartedSignal",
                        "app::OnSceneViewUnloadedSignal", "app::StartSignal", "app::ProcessLevelStartSignal",
                        "app::SetPauseGameSignal", "app::ApplyOfferSignal"});
  const auto commands = context->commandBinder().Records();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0].type, "app::StartSignal");
  EXPECT_EQ(commands[0].kind, ioc::BindingKind::Once);
  // The option record came from the scene, with its values.
  auto* player = context->injector().Get<data::PlayerOptions>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->DefaultGoldAmount, 42);
  auto* common = context->injector().Get<data::CommonOptions>();
  ASSERT_TRUE(common && common->MainCamera());
  EXPECT_EQ(common->MainCamera()->name, "Camera");
}

TEST_F(MainContextFixture, StartRunsOncePerContextAndAReloadStartsAFreshOne) {
  app::MainContext* first = LoadMain();
  ASSERT_TRUE(first);
  // StartCommand initialised the bridge of this context.
  app::ContainerBridge* firstBridge = app::ContainerBridge::Instance;
  ASSERT_NE(firstBridge, nullptr);
  EXPECT_EQ(firstBridge, first->injector().Get<app::ContainerBridge>());
  // A second dispatch of the start signal reaches no command.
  app::ContainerBridge::Instance = nullptr;
  first->injector().Get<app::StartSignal>()->Dispatch();
  EXPECT_EQ(app::ContainerBridge::Instance, nullptr);

  app::MainContext* second = LoadMain();  // a lost state reloads the main scene
  ASSERT_TRUE(second);
  EXPECT_NE(app::ContainerBridge::Instance, nullptr);
  EXPECT_EQ(app::ContainerBridge::Instance, second->injector().Get<app::ContainerBridge>());
}

TEST_F(MainContextFixture, OnlyThePausePopupPausesTheGame) {
  app::MainContext* context = LoadMain();
  ASSERT_TRUE(context);
  world_.SendApplicationPause(true);
  world_.SendApplicationFocus(false);
  world_.SendApplicationFocus(true);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 1.f);
  context->injector().Get<app::SetPauseGameSignal>()->Dispatch(true);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 0.f);
  world_.SendApplicationPause(false);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 0.f);
  context->injector().Get<app::SetPauseGameSignal>()->Dispatch(false);
  EXPECT_FLOAT_EQ(world_.time().timeScale, 1.f);
}
