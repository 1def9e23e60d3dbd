// A tiny campaign in code: a main scene with an options object, the home state and enemy-held
// states (each wave a child object), a real data facade saving into a temporary folder, the
// scene manager over a content folder holding an empty loading scene, and the campaign's
// signals. `saves` records every completed write of the save file, `order` is free for tests
// to record dispatches in. The save reads empty balances and no weapon unlocks, unless a scene
// binds the real currency service (standInBalances false).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "campaign/EnemiesStateView.h"
#include "campaign/PlayerStateView.h"
#include "campaign/StatesManager.h"
#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/GameModel.h"
#include "data/PlayerOptions.h"
#include "data/StatesOptions.h"
#include "data/WeaponInfo.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "shared/GlobalConfigHelper.h"
#include "shared/Signals.h"
#include "support/AnalyticsStandIns.h"
#include "support/DataStandIns.h"

namespace campaign_test {

namespace fs = std::filesystem;
using platform::core::GameObject;

struct TempFolder {
  fs::path path;
  TempFolder() {
    static int counter = 0;
    path =
        fs::temp_directory_path() / ("campaign_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path / "content/Scenes");
    std::ofstream(path / "content/Scenes/LoadingScene.json") << R"({"name": "LoadingScene", "objects": []})";
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

class CampaignFixture {
 public:
  static constexpr float kFrame = 0.02f;  // one physics step a frame

  TempFolder folder;
  platform::core::World world;
  platform::storage::Storage storage{folder.path / "data"};
  platform::storage::PreferenceStore preferences{storage};
  data::AppVersion version{"campaign-test"};
  shared::GlobalConfigHelper globalConfig;
  platform::content::ComponentRegistry registry;
  platform::content::ContentLoader loader{world, registry, folder.path / "content"};
  platform::scenes::SceneManager sceneManager{world, loader};
  platform::ioc::Injector in;
  platform::ioc::CommandBinder commands{in};

  platform::core::Scene* mainScene = nullptr;
  data::StatesOptions* statesOptions = nullptr;
  campaign::PlayerStateView* home = nullptr;
  std::vector<std::string> saves;
  std::vector<std::string> order;

  explicit CampaignFixture(bool standInBalances = true) {
    mainScene = &world.CreateScene("MainScene");
    world.SetActiveScene(mainScene);
    GameObject& options = world.CreateGameObject("Options");
    statesOptions = options.AddComponent<data::StatesOptions>();
    auto* playerOptions = options.AddComponent<data::PlayerOptions>();
    auto weapon = std::make_shared<data::WeaponInfo>();
    weapon->Id = "Assault";
    playerOptions->Weapons.push_back(weapon);
    auto* commonOptions = options.AddComponent<data::CommonOptions>();

    in.BindValue<data::StatesOptions>(statesOptions);
    in.BindValue<data::PlayerOptions>(playerOptions);
    in.BindValue<data::CommonOptions>(commonOptions);
    in.Bind<data::IGameModel, data::GameModel>();
    in.BindValue<platform::storage::Storage>(&storage);
    in.BindValue<platform::storage::PreferenceStore>(&preferences);
    in.BindValue<data::AppVersion>(&version);
    in.BindValue<platform::scenes::SceneManager>(&sceneManager);
    in.BindValue<shared::GlobalConfigHelper>(&globalConfig);
    in.BindSignal<shared::LevelPlayEndSignal>();
    in.BindSignal<shared::ResetPlayerProgressSignal>();
    in.BindSignal<shared::TryShowRateUsSignal>();
    in.BindSignal<shared::StartStateWinEffectSignal>();
    in.BindSignal<shared::ProcessStateWinSignal>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.Bind<data::DataManager>();
    in.Bind<campaign::StatesManager>();
    // As the composition root does: the facade reads the progress of the service that needs it.
    in.BindAlias<data::ICampaignProgress, campaign::StatesManager>();
    in.Bind<data::IWeaponUnlockRule, test_support::NoWeaponUnlocks>();
    if (standInBalances) in.Bind<data::ICurrencyBalances, test_support::ZeroBalances>();
    test_support::BindAnalyticsAndAds(in);

    GameObject& homeObject = world.CreateGameObject("Home");
    home = homeObject.AddComponent<campaign::PlayerStateView>();
    home->id = "Home";
    home->order = -1;
    statesOptions->PlayerState = &homeObject;
  }

  void Frames(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }

  campaign::StatesManager& states() { return *in.Get<campaign::StatesManager>(); }
  data::DataManager& dataManager() { return *in.Get<data::DataManager>(); }
  data::IGameModel& gameModel() { return *in.Get<data::IGameModel>(); }
  test_support::RecordingAnalytics& analytics() { return *test_support::RecordedAnalytics(in); }
  test_support::RecordingAdsManager& ads() { return *test_support::RecordedAds(in); }
  template <class S>
  S& signal() {
    return *in.Get<S>();
  }

  // An enemy-held state with `waves` wave objects, listed last in the options.
  campaign::EnemiesStateView& AddEnemyState(const std::string& id, int stateOrder, int waves,
                                            bool changeCampPosition = true, GameObject* parent = nullptr) {
    GameObject& object = world.CreateGameObject(id, parent ? &parent->transform() : nullptr);
    auto* view = object.AddComponent<campaign::EnemiesStateView>();
    view->id = id;
    view->order = stateOrder;
    view->changeCampPosition = changeCampPosition;
    for (int i = 0; i < waves; ++i)
      view->attackWaveObjects.push_back(&world.CreateGameObject(id + "_Wave" + std::to_string(i), &object.transform()));
    statesOptions->EnemyStates.push_back(&object);
    return *view;
  }

  // Loads the save as the start command does (a fresh one, then the given progress), then
  // lets the campaign pick its target. Writes of the save file are recorded from here on.
  void Start(const std::vector<data::SavedStateInfo>& saved = {}) {
    dataManager().Init();
    dataManager().SaveInfo()->SavedStates = saved;
    storage.SetFaultPoint([this](platform::storage::WriteStep step) {
      if (step == platform::storage::WriteStep::Renamed) {
        saves.push_back("save");
        order.push_back("save");
      }
      return false;
    });
    states().Init();
  }

  // Every wave of a state played, as the game leaves it before the flag is captured.
  static void FinishWaves(campaign::EnemiesStateView& state, int count) {
    for (int i = 0; i < count; ++i) state.attackWaveObjects[static_cast<size_t>(i)]->SetActive(false);
  }
};

}  // namespace campaign_test
