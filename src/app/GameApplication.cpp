#include "app/GameApplication.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AppComponents.h"
#include "data/DataComponents.h"
#include "platform/anim/RegisterAnimComponents.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/core/Log.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/spline/RegisterSplineComponents.h"
#include "platform/ui/RegisterUiComponents.h"
#include "player/PlayerFxComponents.h"

#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

namespace app {

GameApplication::GameApplication(GameOptions options) : options_(std::move(options)) {
  world_.random().Seed(options_.seed);
  started_ = std::chrono::steady_clock::now();
}

GameApplication::~GameApplication() {
  world_.SendApplicationQuit();
  // Scenes go before the facilities their components use.
  for (auto* scene : world_.scenes()) world_.UnloadScene(*scene);
  world_.UnloadScene(world_.dontDestroyOnLoadScene());
  if (audio_) audio_->Uninstall();
  physics_.Uninstall();
  tweens_.Uninstall();
  routines_.Uninstall();
  events_.Uninstall();
  if (scripted_) input_.RemoveSource(*scripted_);
  input_.Uninstall();
  world_.SetFacility<platform::ioc::ViewRegistry>(nullptr);
}

bool GameApplication::Boot() {
  errorsAtBoot_ = platform::core::Log::ErrorCount();
  platform::anim::RegisterAnimComponents(registry_);
  platform::audio::RegisterAudioComponents(registry_);
  platform::physics::RegisterPhysicsComponents(registry_);
  platform::spline::RegisterSplineComponents(registry_);
  platform::ui::RegisterUiComponents(registry_);
  player::RegisterPlayerFxComponents(registry_);
  RegisterAppComponents(registry_);
  data::RegisterDataComponents(registry_);

  const std::string contentDir = options_.contentDir.empty() ? GAME_CONTENT_DIR : options_.contentDir;
  content_ = std::make_unique<platform::content::ContentLoader>(world_, registry_, contentDir);
  world_.SetFacility(content_.get());
  scenes_ = std::make_unique<platform::scenes::SceneManager>(world_, *content_);
  world_.SetFacility(&views_);
  input_.Install(world_);
  input_.SetScreenSize(options_.windowWidth, options_.windowHeight);
  scripted_ = std::make_unique<platform::input::ScriptedTouchSource>(input_);
  input_.AddSource(*scripted_);
  events_.Install(world_);
  routines_.Install(world_);
  tweens_.Install(world_);
  physics_.Install(world_);
  audio_ = std::make_unique<platform::audio::AudioDevice>(options_.headless);
  audio_->Install(world_);
  clips_ = std::make_unique<platform::audio::AudioClipCache>(contentDir);
  world_.SetFacility(clips_.get());

  if (!scenes_->LoadScene("LoadingScene")) {
    platform::core::Log::Error("GameApplication -> cannot load LoadingScene from " + contentDir);
    return false;
  }
  return true;
}

void GameApplication::Frame(float deltaTime) {
  world_.Frame(deltaTime);
  ++frames_;
}

bool GameApplication::LimitReached() const {
  if (options_.frames >= 0 && frames_ >= options_.frames) return true;
  if (options_.seconds >= 0 && world_.time().time + 1e-6 >= options_.seconds) return true;
  return false;
}

int GameApplication::Run() {
  constexpr float HeadlessStep = 1.f / 60.f;
  auto last = std::chrono::steady_clock::now();
  while (!quit_ && !LimitReached()) {
    if (options_.headless) {
      Frame(HeadlessStep);
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    Frame(dt);
    const int fps = world_.time().targetFrameRate;
    if (fps > 0) {
      const auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
      std::this_thread::sleep_until(frameEnd);
    }
  }
  return 0;
}

std::string GameApplication::SummaryJson() const {
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  nlohmann::json summary = {
      {"frames", frames_},
      {"gameSeconds", world_.time().time},
      {"wallSeconds", wall},
      {"errors", platform::core::Log::ErrorCount() - errorsAtBoot_},
  };
  return summary.dump();
}

}  // namespace app
