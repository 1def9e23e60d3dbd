// The loading scene's driver: brings up the main scene on top of it, waits (within one
// shared time budget) for the remote configuration and the SDK, then unloads the loading
// scene so the main scene becomes the active one.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ioc/Connection.h"

namespace app {

class SceneLoader : public platform::core::Component {
 public:
  static constexpr float MaxLoadingTime = 10.f;
  static constexpr const char* MainSceneName = "MainScene";

  // What the loader keeps from one main-scene load to the next within one run of the
  // application. GameApplication owns it (a world facility), so every run, even a second
  // one in the same process, starts as a first start.
  struct RunState {
    // True until the first main-scene load of the run has finished.
    bool IsFirstInit = true;
    // Set (and logged) when a loaded main scene cannot start the game: the run ends.
    bool MainSceneFailed = false;
  };

  std::string defaultLevelConfig;  // content file with the default level data
  float loadingTime = 0;

  // Shown by the loading bar.
  float Progress() const { return loadingTime / MaxLoadingTime; }

  void Awake() override;
  void OnDisable() override;
  void Visit(platform::content::FieldVisitor& v) override;

  // The SDK subscriptions of a first load: the initialised one (preloads the first
  // advertisements) and the banner-loaded one, which the wait's end removes.
  int sdkInitializedListener = 0;
  platform::ioc::Connection bannerLoaded;
};

}  // namespace app
