// One run of the game: the world with every engine facility, the component registry, the
// content, and the frame loop from the loading scene on. The executable and the whole-game
// tests both drive the game through this class, so tests run the real game. What must
// outlive main-scene reloads within the run (the loader's first-start flag and the parsed
// level data, the previous scene's name, the old event hub) is held here, never in statics.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "app/IPilot.h"
#include "app/SceneLoader.h"
#include "app/StateRunRecorder.h"
#include "data/AppVersion.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/display/DisplayPanel.h"
#include "platform/input/Haptics.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Display.h"
#include "platform/render/FrameStats.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SlowFrameLog.h"
#include "platform/render/ui/MainCameraProjector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TextWriter.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "shared/EventsDispatcher.h"
#include "shared/GlobalConfigHelper.h"

namespace app {

class MainContext;

class GameApplication {
 public:
  // With --autoplay the pilot comes from makePilot (without one the boot fails).
  explicit GameApplication(GameOptions options, PilotFactory makePilot = {});
  ~GameApplication();
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;

  // Builds the facilities and loads the start scene ("LoadingScene"). False when the game
  // cannot start, a start straight on a main scene that cannot start the game included.
  bool Boot();
  // One frame of the given real duration (headless runs use 1/60 s).
  void Frame(float deltaTime);
  // Runs until the frame or time limit or a quit; returns the process exit code.
  int Run();
  void RequestQuit() { quit = true; }
  // Before Boot: analytics go to `sink` (which must outlive this object) instead of the SDK's
  // own back end, so that a whole-game test can read every event of the run.
  void UseAnalyticsSink(platform::sdk::IAnalytics* sink) { analyticsSink = sink; }
  // Before Boot: the SDK's start and advertisements from elsewhere (tests), in place of the
  // one the game has; owned by the caller, who keeps them alive as long as this game.
  void UseSdk(platform::sdk::IMonetisationSdk* startSdk, platform::sdk::IAds* adsSdk) {
    sdkStart = startSdk;
    sdkAds = adsSdk;
  }

  // The run's summary as one JSON object (the last line the executable prints).
  std::string SummaryJson() const;

  platform::core::World& world() { return world_; }
  platform::content::ContentLoader& content() { return *content_; }
  platform::scenes::SceneManager& scenes() { return *scenes_; }
  // The development panel, listing the debug options; drawn only in a window.
  platform::debugpanel::DebugPanel& debugPanel() { return debugPanel_; }
  const GameOptions& options() const { return options_; }
  long framesRun() const { return frames_; }
  platform::input::Input& input() { return input_; }
  platform::ui::EventSystem& events() { return events_; }
  platform::render::Renderer& renderer() { return *renderer_; }
  // The desktop window (null headless and in the browser).
  platform::render::Window* window() { return display_ ? display_->window() : nullptr; }
  // Touches made by code (tests, the autopilot), fed to the same input as a finger.
  platform::input::ScriptedTouchSource& scriptedTouches() { return *scripted; }
  // The game's context while the main scene is up (it is rebuilt when a lost state reloads
  // the scene), or null.
  MainContext* mainContext();
  // Every attempt at a state so far (the summary's "states").
  const StateRunRecorder& stateRuns() const { return *recorder; }
  // The process exit code: 1 when the main scene could not start the game, or --until-state
  // was not reached.
  int ExitCode() const;
  // What this run keeps across main-scene reloads.
  const SceneLoader::RunState& loaderRun() const { return loaderRun_; }
  const shared::GlobalConfigHelper& globalConfig() const { return globalConfig_; }

 private:
  bool LimitReached() const;
  // --write-level-data: the main scene's level data to the data folder; the exit code.
  int WriteLevelData();
  bool OpenDisplay();
  // What the page shows tests: frames, errors, the touches and where the soldier stands.
  std::string ReportJson() const;
  void LoadMaterials();

  GameOptions options_;
  // Before the world, so that it outlives the world's objects: listeners leave it when they go.
  shared::EventsDispatcher legacyEvents;
  platform::core::World world_;
  platform::content::ComponentRegistry registry_;
  std::unique_ptr<platform::content::ContentLoader> content_;
  std::unique_ptr<platform::scenes::SceneManager> scenes_;
  platform::ioc::ViewRegistry views;
  std::unique_ptr<platform::storage::Storage> storage_;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  // The save's writer: after the storage, so that it has written everything before it goes.
  std::unique_ptr<platform::storage::TextWriter> saveWriter;
  std::unique_ptr<platform::sdk::LocalRemoteConfig> remoteConfig;
  // Initialisation, advertisements and analytics of the monetisation SDK.
  std::unique_ptr<platform::sdk::LocalSdk> sdk;
  platform::sdk::IAnalytics* analyticsSink = nullptr;
  platform::sdk::IMonetisationSdk* sdkStart = nullptr;
  platform::sdk::IAds* sdkAds = nullptr;
  data::AppVersion appVersion;
  SceneLoader::RunState loaderRun_;
  shared::GlobalConfigHelper globalConfig_;
  // Installed in frame order: input first, then the interface that reads it.
  platform::input::Input input_;
  std::unique_ptr<platform::input::ScriptedTouchSource> scripted;
  // Declared after the touches it drives, so it goes first.
  PilotFactory makePilot_;
  std::unique_ptr<IPilot> pilot;
  std::string pilotStatus;  // the last goal logged with --verbose
  platform::ui::EventSystem events_;
  platform::routines::RoutineRunner routines_;
  platform::tween::TweenManager tweens_;
  platform::physics::PhysicsWorld physics_;
  std::unique_ptr<platform::audio::AudioDevice> audio_;
  std::unique_ptr<platform::audio::AudioClipCache> clips;
  std::unique_ptr<platform::render::Display> display_;
  platform::input::Haptics haptics_;
  std::unique_ptr<platform::render::Renderer> renderer_;
  platform::debugpanel::DebugPanel debugPanel_;
  // Before the touches in the window's events, drawn over the frame; none without the panel.
  std::unique_ptr<platform::debugpanel::DisplayPanel> panelOverlay;
  // The main camera for the touches' screen-to-world conversion.
  std::unique_ptr<platform::render::MainCameraProjector> screenProjector;
  platform::render::MaterialLibrary materials;
  platform::render::FrameStats frameStats;
  platform::render::FrameStats frameIntervals;  // start to start of consecutive frames
  std::chrono::steady_clock::time_point lastFrameStart;
  // With --verbose in a window: the frames far slower than the usual one, and why.
  platform::render::SlowFrameLog slowFrames;
  std::unique_ptr<StateRunRecorder> recorder;
  long frames_ = 0;
  bool quit = false;
  int errorsAtBoot = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace app
