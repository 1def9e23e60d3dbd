// The loading scene's driver: brings up the main scene on top of it, waits (within one
// shared time budget) for the remote configuration, applies the level data to the main
// scene's states one state per frame, waits for the SDK, then unloads the loading scene so
// the main scene becomes the active one. The bar shows the budget spent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/StateRemoteInfo.h"
#include "platform/core/Component.h"
#include "platform/ioc/Connection.h"

namespace platform::sdk {
class IMonetisationSdk;
}

namespace app {

class ProgressBar;

class SceneLoader : public platform::core::Component {
 public:
  static constexpr float MaxLoadingTime = 10.f;
  static constexpr const char* MainSceneName = "MainScene";
  static constexpr const char* InitRewardedPlacement = "init_rewarded";
  static constexpr const char* InitInterPlacement = "init_inter";

  // What the loader keeps from one main-scene load to the next within one run of the
  // application. GameApplication owns it (a world facility), so every run, even a second
  // one in the same process, starts as a first start.
  struct RunState {
    // True until the first main-scene load of the run has finished.
    bool IsFirstInit = true;
    // Set (and logged) when a loaded main scene cannot start the game: the run ends.
    bool MainSceneFailed = false;
    // The level data, parsed at the first load that finds the states and kept for the run
    // (a remote value that arrives later is not read again).
    std::optional<std::vector<data::StateRemoteInfo>> StatesConfig;
  };

  ProgressBar* loadingBar = nullptr;
  std::string defaultLevelConfig;  // content file with the default level data
  float loadingTime = 0;

  // Shown by the loading bar.
  float Progress() const { return loadingTime / MaxLoadingTime; }
  // Adds a frame's time to the budget spent and shows it.
  void Tick(float deltaTime);

  // The SDK's initialised listener while it waits (the loader removes it when disabled).
  void ListenToSdkInitialized(platform::sdk::IMonetisationSdk& sdk, int listenerId);
  platform::ioc::Connection bannerLoaded;

  void Awake() override;
  void OnDisable() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::sdk::IMonetisationSdk* initializedSdk = nullptr;
  int initializedListener = 0;
};

}  // namespace app
