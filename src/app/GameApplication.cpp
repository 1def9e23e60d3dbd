/*
 * Builds the engine's facilities into one world, runs its frames and takes it all down again. Boot
 * installs the facilities, opens the display and loads the start scene, so it must have returned
 * true before Run or Frame, which use the renderer and recorder it makes. Run either writes the
 * level data or calls Frame over and over until the quit flag is set or LimitReached answers true.
 * Each Frame passes input and pilot touches to the world's update, lets the recorder look at the
 * result and presents the picture. ExitCode and SummaryJson then read the counters, the loader's
 * run state and the recorder.
 */
#include "app/GameApplication.h"

#include "platform/storage/MakeTextWriter.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/GameComponents.h"
#include "app/GameLayers.h"
#include "app/MainContextRoot.h"
#include "campaign/RemoteConfigurator.h"
#include "debug/DebugOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/anim/AnimDrawing.h"
#include "platform/render/ui/UiDrawing.h"
#include "shared/Debugger.h"

#ifndef GAME_VERSION
#define GAME_VERSION "0.0.0"
#endif
#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

namespace app {

GameApplication::GameApplication(GameOptions options, PilotFactory makePilot)
    : options_(std::move(options)), makePilot_(std::move(makePilot)) {
  // Seeded before Boot loads a scene, so random choices made during loading already follow --seed.
  world_.random().Seed(options_.seed);
  appVersion.BundleId = GAME_VERSION;
  // Taken here rather than in Boot, so wallSeconds in the summary includes the time Boot needs.
  started_ = std::chrono::steady_clock::now();
}

// The quit message goes out while the scenes still exist; then come the scenes, then the
// facilities. Boot may have stopped halfway or never run, so parts that it creates are tested for
// null before they are used.
GameApplication::~GameApplication() {
  world_.SendApplicationQuit();
  // Scenes go before the facilities their components use.
  for (auto* scene : world_.scenes()) world_.UnloadScene(*scene);
  world_.UnloadScene(world_.dontDestroyOnLoadScene());
  // A clean quit leaves the last save on disk.
  if (saveWriter) saveWriter->Flush();
  // Only the world's pointer is cleared. The writer itself lives on as a member, which matters
  // because the SDK was given the same pointer for its analytics and is uninstalled further down.
  world_.SetFacility<platform::storage::TextWriter>(nullptr);
  if (audio_) audio_->Uninstall();
  physics_.Uninstall();
  tweens_.Uninstall();
  routines_.Uninstall();
  world_.SetFacility<platform::ui::IScreenProjector>(nullptr);
  screenProjector.reset();
  // The panel was attached to the display and the GL renderer was created on it, so both are
  // released before display_ is.
  panelOverlay.reset();
  if (renderer_) renderer_->Uninstall();
  renderer_.reset();
  display_.reset();  // a rumbling pad goes with it
  world_.SetFacility<platform::input::Haptics>(nullptr);
  world_.SetFacility<platform::render::MaterialLibrary>(nullptr);
  if (remoteConfig) remoteConfig->Uninstall();
  if (sdk) sdk->Uninstall();
  world_.SetFacility<platform::storage::PreferenceStore>(nullptr);
  world_.SetFacility<platform::storage::Storage>(nullptr);
  world_.SetFacility<data::AppVersion>(nullptr);
  world_.SetFacility<SceneLoader::RunState>(nullptr);
  world_.SetFacility<shared::GlobalConfigHelper>(nullptr);
  world_.SetFacility<shared::EventsDispatcher>(nullptr);
  events_.Uninstall();
  // The source is registered in input_, so it is taken out before input_ uninstalls.
  if (scripted) input_.RemoveSource(*scripted);
  input_.Uninstall();
  world_.SetFacility<platform::ioc::ViewRegistry>(nullptr);
}

// Order matters throughout: the storage comes before the preferences, the writer, the remote
// configuration and the SDK, which are all built on it, and the scene comes after everything its
// components use. The first failure returns false and leaves what is already installed to the
// destructor.
bool GameApplication::Boot() {
  // The log's count belongs to the process, not to this run, so the reports subtract this
  // baseline: with 3 errors logged before Boot and 5 at the end, they show 2.
  errorsAtBoot = platform::core::Log::ErrorCount();
  RegisterGameComponents(registry_);
  debugPanel_.Register(debug::DebugOptions::Current);
  debugPanel_.SetOpen(options_.debugPanel);

  const std::string contentDir = options_.contentDir.empty() ? GAME_CONTENT_DIR : options_.contentDir;
  content_ = std::make_unique<platform::content::ContentLoader>(world_, registry_, contentDir);
  world_.SetFacility(content_.get());
  scenes_ = std::make_unique<platform::scenes::SceneManager>(world_, *content_);
  world_.SetFacility(&views);
  storage_ = std::make_unique<platform::storage::Storage>(options_.dataDir);
  prefs = std::make_unique<platform::storage::PreferenceStore>(*storage_);
  saveWriter = platform::storage::MakeTextWriter(*storage_);
  world_.SetFacility(storage_.get());
  world_.SetFacility<platform::storage::TextWriter>(saveWriter.get());
  world_.SetFacility(prefs.get());
  world_.SetFacility(&appVersion);
  world_.SetFacility(&loaderRun_);
  world_.SetFacility(&globalConfig_);
  world_.SetFacility(&legacyEvents);
  // NeverReady takes the place of the delay, so --no-remote-config wins whatever
  // --remote-config-delay says.
  remoteConfig = std::make_unique<platform::sdk::LocalRemoteConfig>(
      *storage_, options_.noRemoteConfig ? platform::sdk::LocalRemoteConfig::NeverReady : options_.remoteConfigDelay);
  remoteConfig->Install(world_);
  platform::sdk::LocalSdk::Settings sdkSettings;
  sdkSettings.initDelaySeconds = options_.sdkInitDelay;
  sdkSettings.noAds = options_.noAds;
  sdkSettings.storeCatalogue = contentDir + "/Store/Products.json";
  platform::sdk::LocalStore::ParseForcedAnswer(options_.storeAnswer, sdkSettings.storeAnswer);
  // Analytics lines go the way of the saves: off the frame, many to a flush.
  sdkSettings.analyticsWriter = saveWriter.get();
  sdk = std::make_unique<platform::sdk::LocalSdk>(*storage_, sdkSettings);
  // Comes before the replacements below, so that a sink or an SDK part brought by a test has the
  // last word for its interface.
  sdk->Install(world_);
  // A test may listen to the analytics in place of the file.
  if (analyticsSink) world_.SetFacility<platform::sdk::IAnalytics>(analyticsSink);
  // A test may bring its own SDK start and advertisements.
  if (sdkStart) world_.SetFacility<platform::sdk::IMonetisationSdk>(sdkStart);
  if (sdkAds) world_.SetFacility<platform::sdk::IAds>(sdkAds);
  input_.Install(world_);
  // A first value from the options; OpenDisplay sets it again from the size the renderer reports.
  input_.SetScreenSize(options_.windowWidth, options_.windowHeight);
  scripted = std::make_unique<platform::input::ScriptedTouchSource>(input_);
  recorder = std::make_unique<StateRunRecorder>(world_);
  input_.AddSource(*scripted);
  events_.Install(world_);
  // Needs input_ and events_ from above: the window is opened with the one, and the interface
  // drawing is installed with the other.
  if (!OpenDisplay()) return false;
  routines_.Install(world_);
  tweens_.Install(world_);
  physics_.Install(world_);
  // Set before the scene loads, so the layer pairs are already decided when its first colliders
  // appear.
  ConfigureLayerCollisions(physics_);
  audio_ = std::make_unique<platform::audio::AudioDevice>(options_.headless);
  audio_->Install(world_);
  // A recording that cannot start is logged as an error, but the game still boots.
  if (!options_.recordAudio.empty() && !audio_->RecordTo(options_.recordAudio))
    shared::Debugger::LogError("GameApplication -> cannot record the sound to " + options_.recordAudio);
  clips = std::make_unique<platform::audio::AudioClipCache>(contentDir);
  // Music tracks take tens of milliseconds each to decode: not in the frame that starts one.
  clips->Preload("Sounds");
  world_.SetFacility(&haptics_);
  world_.SetFacility(clips.get());
  LoadMaterials();

  // The level data is written from the main scene as it is authored: no loader applies data.
  const std::string startScene = options_.writeLevelData.empty() ? options_.startScene : SceneLoader::MainSceneName;
  // The last step of the setup proper, because the scene's components use the facilities installed
  // above.
  platform::core::Scene* start = scenes_->LoadScene(startScene);
  if (!start) {
    shared::Debugger::LogError("GameApplication -> cannot load " + startScene + " from " + contentDir);
    return false;
  }
  // Only a start straight on the main scene is checked here. When the loading scene comes first,
  // the loader reports the same trouble through MainSceneFailed, which Frame turns into a quit.
  // Setting the flag here too makes ExitCode answer 1.
  if (startScene == SceneLoader::MainSceneName) {
    if (const std::string problem = MainContextRoot::StartProblem(start); !problem.empty()) {
      shared::Debugger::LogError("GameApplication -> " + problem);
      loaderRun_.MainSceneFailed = true;
      return false;
    }
  }
  if (options_.autoplay) {
    if (!makePilot_) {
      shared::Debugger::LogError("GameApplication -> --autoplay needs a pilot, and none was given");
      return false;
    }
    // The pilot is given the scripted touches, so its play reaches the game through input_ as a
    // finger's would.
    pilot = makePilot_(world_, *scripted, input_, events_);
  }
  return true;
}

// Headless runs get a NullRenderer of the window's size and no display_, and Run later tells the
// two modes apart by that null. If the window or the GL renderer fails, renderer_ stays null and
// Boot fails.
bool GameApplication::OpenDisplay() {
  if (options_.headless) {
    renderer_ =
        std::make_unique<platform::render::NullRenderer>(glm::ivec2(options_.windowWidth, options_.windowHeight));
  } else {
    platform::render::WindowSettings settings;
    settings.size = {options_.windowWidth, options_.windowHeight};
    std::string error;
    display_ = platform::render::Display::Open(settings, input_, error);
    if (!display_) {
      shared::Debugger::LogError("GameApplication -> cannot open the window (try --headless): " + error);
      return false;
    }
    auto gl = platform::render::GlRenderer::Create(*display_);
    if (!gl) {
      shared::Debugger::LogError("GameApplication -> cannot start the renderer (try --headless)");
      return false;
    }
    renderer_ = std::move(gl);
    panelOverlay = platform::debugpanel::DisplayPanel::Attach(debugPanel_, *display_);
    display_->StartRumble(haptics_);
  }
  // From here on both kinds of renderer are treated alike, so headless runs have the same
  // facilities for drawing and projection as a window.
  renderer_->Install(world_);
  platform::render::InstallAnimDrawing(*renderer_);
  platform::render::InstallUiDrawing(*renderer_, events_);
  screenProjector = std::make_unique<platform::render::MainCameraProjector>(world_);
  world_.SetFacility<platform::ui::IScreenProjector>(screenProjector.get());
  // The renderer's own size counts, since it can differ from the one asked for and touches are
  // measured in these pixels.
  const glm::ivec2 screen = renderer_->ScreenSize();
  input_.SetScreenSize(screen.x, screen.y);
  return true;
}

// The file is optional. If it is missing or does not load, the library stays empty but is still
// published.
void GameApplication::LoadMaterials() {
  if (content_->Exists("Materials"))
    if (auto doc = content_->LoadJson("Materials")) content_->ReadRecord(materials, *doc, "Materials.json");
  world_.SetFacility(&materials);
}

// Window events and the pilot's touches come before the world's update, so the game sees them in
// the same frame.
void GameApplication::Frame(float deltaTime) {
  // The frame's time is its own work, input to draw calls. Not in it: the wait for the driver
  // to have drawn the frame before (the pacing of a driver that cannot keep up; the frame then
  // runs on cores the driver has left), and the present (a vsync wait on a real display, the
  // hand-over to the driver's threads).
  const auto waitStart = std::chrono::steady_clock::now();
  // What the player sees: from one frame's start to the next, every wait included.
  if (frames_ > 0) frameIntervals.Record(std::chrono::duration<double, std::milli>(waitStart - lastFrameStart).count());
  // The first frame has no predecessor and records no interval, so ten frames give nine.
  lastFrameStart = waitStart;
  renderer_->AwaitPresentedFrame();
  const auto start = std::chrono::steady_clock::now();
  if (display_) {
    display_->PumpEvents();
    // The frame under way is still finished; Run tests the flag before it starts another.
    if (display_->quitRequested()) quit = true;
  }
  if (pilot) {
    pilot->Update(deltaTime);
    // Compared with the last text logged, so a goal held over many frames gives one line.
    if (options_.verbose && pilot->Status() != pilotStatus) {
      pilotStatus = pilot->Status();
      shared::Debugger::ForceLog("Autopilot -> " + pilotStatus + " (" +
                                 std::to_string(static_cast<int>(world_.time().time)) + " s)");
    }
  }
  // The input share of the slow-frame report ends here, so it includes the pilot's work.
  const auto updateStart = std::chrono::steady_clock::now();
  world_.Frame(deltaTime);
  // Counted before the limit is tested for the screenshot: with --frames 10 the tenth call finds
  // frames_ at 10, asks for the picture and presents it, and Run stops after that.
  ++frames_;
  // The loader has found a main scene that cannot start the game: nothing would ever happen.
  if (loaderRun_.MainSceneFailed) quit = true;
  // Runs after the world's frame, so that a state won in this frame counts in the test just below.
  recorder->Update();
  // A lost camp ends the run as well. ExitCode then answers 1, unless enough states had already
  // been won.
  if (options_.untilState > 0 && (recorder->CampaignStatesWon() >= options_.untilState || recorder->CampLost()))
    quit = true;
  // A target past the campaign's last state would keep the run going for ever.
  if (options_.untilState > 0 && recorder->CampaignStateCount() > 0 &&
      options_.untilState > recorder->CampaignStateCount() && !quit) {
    // With --until-state 12 and a campaign of 10 states, the run stops as soon as the recorder
    // knows the count. A count of 0 is passed over, and testing quit keeps the message to one and
    // out of a run that is already ending.
    shared::Debugger::LogError("GameApplication -> --until-state " + std::to_string(options_.untilState) +
                               ": the campaign's last state is " + std::to_string(recorder->CampaignStateCount()) +
                               "; the run ends here");
    quit = true;
  }
  if (panelOverlay) panelOverlay->Draw(deltaTime);
  if (!options_.screenshot.empty() && LimitReached()) renderer_->RequestScreenshot(options_.screenshot);
  const auto presentStart = std::chrono::steady_clock::now();
  renderer_->Present();
  const auto end = std::chrono::steady_clock::now();
  const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
  frameStats.Record(ms(start, presentStart));
  if (options_.verbose && display_) {
    const double render = renderer_->lastRenderMs();
    // The world's frame includes the drawing, so the render time is taken off to get the update.
    // If 12 ms pass from updateStart to presentStart and 5 of them are rendering, update shows 7.
    // Input, update and render then add up to the time recorded in frameStats; the two waits stand
    // beside it. The text comes back empty when there is nothing to log.
    const std::string slow = slowFrames.Record(frames_, world_.time().time, ms(start, presentStart),
                                               {{"input", ms(start, updateStart)},
                                                {"update", ms(updateStart, presentStart) - render},
                                                {"render", render},
                                                {"not counted: driver wait before", ms(waitStart, start)},
                                                {"present after", ms(presentStart, end)}});
    if (!slow.empty()) shared::Debugger::ForceLog("GameApplication -> " + slow);
  }
}

// A negative value switches that limit off, while 0 is a real limit that is reached before the
// first frame.
bool GameApplication::LimitReached() const {
  if (options_.frames >= 0 && frames_ >= options_.frames) return true;
  // The clock adds up small steps and can land just under a whole number; with the tolerance, a
  // clock at 0.99999994 still ends --seconds 1.
  if (options_.seconds >= 0 && world_.time().time + 1e-6 >= options_.seconds) return true;
  return false;
}

// Writing the level data returns before any frame is run, so the scene is still as Boot loaded it.
int GameApplication::Run() {
  if (!options_.writeLevelData.empty()) return WriteLevelData();
  if (!display_) {
    // The step does not depend on the machine: 600 frames hand the world 10 seconds, however long
    // they take to compute.
    constexpr float HeadlessStep = 1.f / 60.f;
    while (!quit && !LimitReached()) Frame(HeadlessStep);
    return ExitCode();
  }
  // The first function runs one frame and answers whether to go on. The second reads the target
  // rate from the world at each call, so the game can change it during the run.
  display_->RunFrames(
      [this](float dt) {
        if (quit || LimitReached()) {
          // The browser's page has no standard output to print the summary on.
          display_->Publish(SummaryJson());
          return false;
        }
        // Frame has already raised frames_ when the test below runs, so frames 1, 31 and 61
        // publish, and the page has a report right after the first frame.
        Frame(dt);
        // Twice a second is enough for what watches the page.
        if (frames_ % 30 == 1) display_->Publish(ReportJson());
        return true;
      },
      [this] { return world_.time().targetFrameRate; });
  return ExitCode();
}

std::string GameApplication::ReportJson() const {
  // The summary published at the end has no "running" key, which tells it from these reports.
  nlohmann::json report = {{"frames", frames_},
                           {"gameSeconds", world_.time().time},
                           {"errors", platform::core::Log::ErrorCount() - errorsAtBoot},
                           {"frameMsMedian", frameStats.Median()},
                           {"running", true}};
  // The touches as the game reads them (screen pixels, y up), so that a test can check the
  // way from the page's events to the game.
  nlohmann::json touches = nlohmann::json::array();
  for (const platform::input::Touch& t : input_.touches()) touches.push_back({t.fingerId, t.position.x, t.position.y});
  report["touches"] = touches;
  report["screen"] = {input_.screenWidth(), input_.screenHeight()};
  // The key is left out while no object named Player exists, so a reader has to allow for its
  // absence.
  if (const platform::core::GameObject* soldier = world_.Find("Player")) {
    const glm::vec3 p = soldier->transform().position();
    report["soldier"] = {p.x, p.y, p.z};
  }
  return report.dump();
}

// Boot has loaded the main scene in place of the start scene for this mode. Only root objects are
// searched, and the first RemoteConfigurator found is used.
int GameApplication::WriteLevelData() {
  platform::core::Scene* scene = world_.GetSceneByName(SceneLoader::MainSceneName);
  campaign::RemoteConfigurator* configurator = nullptr;
  if (scene)
    for (const auto& root : scene->roots())
      if ((configurator = root->GetComponent<campaign::RemoteConfigurator>())) break;
  if (!configurator) {
    shared::Debugger::LogError("GameApplication -> MainScene has no root object with a RemoteConfigurator");
    return 1;
  }
  configurator->CollectEnemiesStates();
  if (!configurator->CreateRemoteConfigJson(options_.writeLevelData, *storage_)) return 1;
  shared::Debugger::ForceLog(
      "GameApplication -> wrote " +
      storage_->FullPath(campaign::RemoteConfigurator::SavingPath(options_.writeLevelData).substr(1)).string());
  return 0;
}

// Looked up afresh at each call, because a reload rebuilds the context; a pointer kept across
// frames may no longer be valid.
MainContext* GameApplication::mainContext() {
  MainContextRoot* root = MainContextRoot::Find(world_);
  return root ? root->context() : nullptr;
}

// Without --until-state, a lost camp or logged errors still give 0. A missing recorder counts as a
// target not reached.
int GameApplication::ExitCode() const {
  if (loaderRun_.MainSceneFailed) return 1;
  if (options_.untilState > 0 && (!recorder || recorder->CampaignStatesWon() < options_.untilState)) return 1;
  return 0;
}

std::string GameApplication::SummaryJson() const {
  // Game time over wall time gives the speed of the run: 60 game seconds done in 6 wall seconds
  // give 10.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  nlohmann::json summary = {
      {"frames", frames_},
      {"gameSeconds", world_.time().time},
      {"wallSeconds", wall},
      {"errors", platform::core::Log::ErrorCount() - errorsAtBoot},
      {"frameMsMedian", frameStats.Median()},
      {"frameMsP99", frameStats.P99()},
      {"frameIntervalMsMedian", frameIntervals.Median()},
      {"frameIntervalMsP99", frameIntervals.P99()},
      {"gameSecondsPerWallSecond", wall > 0 ? world_.time().time / wall : 0.0},
  };
  nlohmann::json states = nlohmann::json::array();
  for (const StateRunRecord& r : recorder ? recorder->Records() : std::vector<StateRunRecord>{}) {
    // A win is asked for first, so "lost" means finished without a win, and an attempt still going
    // on when the run ends is "unfinished".
    states.push_back({{"id", r.id},
                      {"seconds", r.seconds},
                      {"kills", r.kills},
                      {"killsByKind", r.killsByKind},
                      {"spiderChildren", r.spiderChildren},
                      {"coinsEarned", r.coinsEarned},
                      {"coinsSpent", r.coinsSpent},
                      {"campHitPointsLost", r.campHitPointsLost},
                      {"soldierDeaths", r.soldierDeaths},
                      {"attemptsLost", r.attemptsLost},
                      {"playerLevel", r.playerLevel},
                      {"weapon", r.weapon},
                      {"result", r.won ? "won" : (r.finished ? "lost" : "unfinished")}});
  }
  summary["states"] = states;
  return summary.dump();
}

}  // namespace app
