#include "app/SceneLoader.h"

#include <algorithm>

#include "app/MainContextRoot.h"
#include "platform/content/FieldVisitor.h"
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
Routine LoadMainScene(SceneLoader* self, platform::core::World* world) {
  auto* scenes = world->Facility<platform::scenes::SceneManager>();
  if (!scenes) co_return;
  auto* run = world->Facility<SceneLoader::RunState>();
  auto* globalConfig = world->Facility<shared::GlobalConfigHelper>();
  if (!run || !globalConfig) shared::Debugger::LogError("SceneLoader -> No run state: every load counts as the first");
  const bool firstInit = !run || run->IsFirstInit;
  auto* sdk = world->Facility<platform::sdk::IMonetisationSdk>();
  auto* ads = world->Facility<platform::sdk::IAds>();
  if (firstInit) {
    world->time().targetFrameRate = 60;
    if (ads && globalConfig)
      self->bannerLoaded = ads->OnBannerLoaded().AddListener([globalConfig] { globalConfig->IsBannerLoaded = true; });
    // The first advertisements start loading as soon as the SDK can load them.
    if (sdk && ads && !sdk->IsInitialized()) {
      self->sdkInitializedListener = sdk->AddInitializedListener([ads] {
        ads->PreloadRewarded("init_rewarded");
        ads->PreloadInterstitial("init_inter");
      });
    }
  }

  auto tick = [&] { self->loadingTime += world->time().deltaTime; };
  auto load = scenes->LoadSceneAsync(SceneLoader::MainSceneName, platform::scenes::LoadSceneMode::Additive);
  while (!load->isDone()) {
    tick();
    co_await WaitForNextFrame();
  }
  // A main scene that cannot start the game would leave the player before an empty world.
  if (const std::string problem = MainContextRoot::StartProblem(world->GetSceneByName(SceneLoader::MainSceneName));
      !problem.empty()) {
    shared::Debugger::LogError("SceneLoader -> " + problem);
    if (run) run->MainSceneFailed = true;
    co_return;
  }

  // Without a remote configuration the loader waits out its budget, as with an offline SDK.
  auto* remote = world->Facility<platform::sdk::IRemoteConfig>();
  while (!(remote && remote->IsReady()) && self->loadingTime <= SceneLoader::MaxLoadingTime) {
    tick();
    co_await WaitForNextFrame();
  }

  // The SDK's start shares the budget; an SDK that never starts is waited out.
  while (!(sdk && sdk->IsInitialized()) && self->loadingTime <= SceneLoader::MaxLoadingTime) {
    tick();
    co_await WaitForNextFrame();
  }

  if (firstInit) {
    self->bannerLoaded.Disconnect();
    if (auto* tweens = world->Facility<platform::tween::TweenManager>()) tweens->SetCapacity(1000, 200);
    if (auto* active = world->activeScene(); active && globalConfig) globalConfig->PreviousSceneName = active->name();
    if (run) run->IsFirstInit = false;
  }
  if (auto* active = world->activeScene()) scenes->UnloadSceneAsync(*active);
}
}  // namespace

void SceneLoader::Awake() {
  loadingTime = 0;
  if (auto* runner = world().Facility<RoutineRunner>()) runner->Start(this, LoadMainScene(this, &world()));
}

void SceneLoader::OnDisable() {
  if (sdkInitializedListener != 0)
    if (auto* sdk = world().Facility<platform::sdk::IMonetisationSdk>())
      sdk->RemoveInitializedListener(sdkInitializedListener);
  sdkInitializedListener = 0;
  bannerLoaded.Disconnect();
}

void SceneLoader::Visit(platform::content::FieldVisitor& v) { v.Field("defaultLevelConfig", defaultLevelConfig); }

}  // namespace app
