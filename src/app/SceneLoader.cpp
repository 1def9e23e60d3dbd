#include "app/SceneLoader.h"

#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "app/ProgressBar.h"
#include "campaign/RemoteInitializator.h"
#include "data/ConstantsData.h"
#include "data/DVR.h"
#include "data/StatesConfigJson.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"
#include "platform/sdk/IAds.h"
#include "platform/sdk/IMonetisationSdk.h"
#include "platform/sdk/IRemoteConfig.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"

namespace app {

using namespace platform::routines;

namespace {

// The first root object of the scene that carries the level data's applier.
campaign::RemoteInitializator* FindInitializator(platform::core::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    if (auto* init = root->GetComponent<campaign::RemoteInitializator>()) return init;
  return nullptr;
}

// The level data: the remote value when the configuration holds one, else the shipped file.
std::optional<std::vector<data::StateRemoteInfo>> ParseStatesConfig(const SceneLoader& loader,
                                                                    platform::core::World& world) {
  const auto* remote = world.Facility<platform::sdk::IRemoteConfig>();
  if (remote && remote->IsReady()) {
    const std::string text = data::DVR::Read(remote, data::DVR::Key::S_LEVELS_CONFIG_NEW);
    if (text != data::ConstantsData::ZentivRemoteConfigEmptyString)
      return data::StatesConfigJson::Read(text, "remote S_LEVELS_CONFIG_NEW");
  }
  auto* content = world.Facility<platform::content::ContentLoader>();
  std::optional<std::string> text =
      content && !loader.defaultLevelConfig.empty() ? content->LoadText(loader.defaultLevelConfig) : std::nullopt;
  if (!text) return std::nullopt;
  return data::StatesConfigJson::Read(*text, loader.defaultLevelConfig);
}

Routine LoadMainScene(SceneLoader* self, platform::core::World* world) {
  auto* scenes = world->Facility<platform::scenes::SceneManager>();
  if (!scenes) co_return;
  auto* run = world->Facility<SceneLoader::RunState>();
  auto* globalConfig = world->Facility<shared::GlobalConfigHelper>();
  if (!run || !globalConfig) shared::Debugger::LogError("SceneLoader -> No run state: every load counts as the first");
  auto* sdk = world->Facility<platform::sdk::IMonetisationSdk>();
  auto* ads = world->Facility<platform::sdk::IAds>();
  const bool firstInit = !run || run->IsFirstInit;
  auto tick = [&] { self->Tick(world->time().deltaTime); };
  auto withinBudget = [&] { return self->loadingTime <= SceneLoader::MaxLoadingTime; };

  // 1. First start of the run: frame rate, the banner flag, the start-up advertisements.
  if (firstInit) {
    world->time().targetFrameRate = 60;
    if (ads && globalConfig)
      self->bannerLoaded = ads->OnBannerLoaded().AddListener([globalConfig] { globalConfig->IsBannerLoaded = true; });
    if (sdk && !sdk->IsInitialized()) {
      const int id = sdk->AddInitializedListener([ads] {
        if (!ads) return;
        ads->PreloadRewarded(SceneLoader::InitRewardedPlacement);
        ads->PreloadInterstitial(SceneLoader::InitInterPlacement);
      });
      self->ListenToSdkInitialized(*sdk, id);
    }
  }

  // 2. The main scene, on top of this one.
  auto load = scenes->LoadSceneAsync(SceneLoader::MainSceneName, platform::scenes::LoadSceneMode::Additive);
  while (!load->isDone()) {
    tick();
    co_await WaitForNextFrame();
  }
  // A main scene that cannot start the game would leave the player before an empty world.
  platform::core::Scene* mainScene = world->GetSceneByName(SceneLoader::MainSceneName);
  if (const std::string problem = MainContextRoot::StartProblem(mainScene); !problem.empty()) {
    shared::Debugger::LogError("SceneLoader -> " + problem);
    if (run) run->MainSceneFailed = true;
    co_return;
  }

  // 3. The remote configuration (without one the loader waits out its budget).
  auto* remote = world->Facility<platform::sdk::IRemoteConfig>();
  while (!(remote && remote->IsReady()) && withinBudget()) {
    tick();
    co_await WaitForNextFrame();
  }

  // 4. The level data, one state per frame.
  mainScene = world->GetSceneByName(SceneLoader::MainSceneName);
  if (campaign::RemoteInitializator* init = FindInitializator(mainScene)) {
    if (MainContextRoot* root = MainContextRoot::Find(*world); root && root->context())
      root->context()->injector().InjectInto(*init);
    std::optional<std::vector<data::StateRemoteInfo>> parsedHere;
    const std::vector<data::StateRemoteInfo>* states = nullptr;
    if (run && run->StatesConfig) {
      states = &*run->StatesConfig;
    } else if ((parsedHere = ParseStatesConfig(*self, *world))) {
      if (run) run->StatesConfig = std::move(parsedHere);
      states = run ? &*run->StatesConfig : &*parsedHere;
    }
    if (!states) {
      shared::Debugger::LogError("SceneLoader -> No remote states config data loaded");
    } else {
      // The scene may go away meanwhile (a state lost at once): stop with it.
      platform::core::WeakRef<platform::core::GameObject> initObject(&init->gameObject());
      for (size_t i = 0; i < states->size(); ++i) {
        if (!initObject.Get()) break;
        init->InitRemoteStateInfo((*states)[i]);
        tick();
        co_await WaitForNextFrame();
      }
    }
  }

  // 5. The SDK, within what is left of the budget.
  while (!(sdk && sdk->IsInitialized()) && withinBudget()) {
    tick();
    co_await WaitForNextFrame();
  }

  // 6. What only the first start of the run does.
  if (firstInit) {
    if (auto* tweens = world->Facility<platform::tween::TweenManager>()) tweens->SetCapacity(1000, 200);
    self->bannerLoaded.Disconnect();
    if (auto* active = world->activeScene(); active && globalConfig) globalConfig->PreviousSceneName = active->name();
    if (run) run->IsFirstInit = false;
  }
  // 7. The main scene becomes the active one.
  if (auto* active = world->activeScene()) scenes->UnloadSceneAsync(*active);
}

}  // namespace

void SceneLoader::Tick(float deltaTime) {
  loadingTime += deltaTime;
  if (loadingBar) loadingBar->UpdageProgress(Progress());
}

void SceneLoader::ListenToSdkInitialized(platform::sdk::IMonetisationSdk& sdk, int listenerId) {
  initializedSdk = &sdk;
  initializedListener = listenerId;
}

void SceneLoader::Awake() {
  loadingTime = 0;
  if (loadingBar) loadingBar->UpdageProgress(0);
  if (auto* runner = world().Facility<RoutineRunner>()) runner->Start(this, LoadMainScene(this, &world()));
}

void SceneLoader::OnDisable() {
  if (initializedSdk) initializedSdk->RemoveInitializedListener(initializedListener);
  initializedSdk = nullptr;
  bannerLoaded.Disconnect();
}

void SceneLoader::Visit(platform::content::FieldVisitor& v) {
  v.Field("loadingBar", loadingBar);
  v.Field("defaultLevelConfig", defaultLevelConfig);
}

}  // namespace app
