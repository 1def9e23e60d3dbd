// What switching distant states off saves on the rendered frame: the shipped game in an
// offscreen window (Mesa's software renderer without a GPU), the pilot playing the first
// 20 game seconds, then the same standing view timed with the performance tuner's settings
// (distant states off) and with every state on, in turns. Reports the median of each
// setting's rounds (each the mean frame of 60) in ms.
// Run: SDL_VIDEODRIVER=offscreen build/dev/bench/bench_distant_states
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "data/OptimizationOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

constexpr float kDt = 1.f / 60;

double MeanFrameMs(app::GameApplication& game, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) game.Frame(kDt);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

int EnabledStates(app::GameApplication& game) {
  int on = 0;
  game.world().ForEachObject([&](platform::core::GameObject& o) {
    const platform::core::Transform* parent = o.transform().parent();
    if (o.name.rfind("State_", 0) == 0 && parent && parent->gameObject().name == "States" && o.activeSelf()) ++on;
  });
  return on;
}

void BM_RenderedFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const auto dataDir = std::filesystem::temp_directory_path() / ("bench_distant_" + std::to_string(::getpid()));
  platform::core::LogCapture quiet;
  double tunedMs = 0, allOnMs = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    app::GameOptions options;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.startScene = "MainScene";
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.noAds = true;
    app::GameApplication game(options);
    if (!game.Boot()) {
      state.SkipWithError("the game did not boot (no offscreen video driver?)");
      return;
    }
    autopilot::Autopilot pilot(game.world(), game.scriptedTouches(), game.input(), game.events());
    for (int i = 0; i < 20 * 60; ++i) {
      pilot.Update(kDt);
      game.Frame(kDt);
    }
    data::OptimizationOptions* tuning = nullptr;
    game.world().ForEachObject([&](platform::core::GameObject& o) {
      if (!tuning) tuning = o.GetComponent<data::OptimizationOptions>();
    });
    if (!tuning) {
      state.SkipWithError("no OptimizationOptions in the main scene");
      return;
    }
    // The two settings take turns, so that a machine busy with other work weighs on both alike;
    // each keeps the median of its rounds.
    const int tunedCount = tuning->AlwaysEnableMaxStatesCount;
    std::vector<double> tuned, allOn;
    for (int round = 0; round < 8; ++round) {
      tuning->AlwaysEnableMaxStatesCount = tunedCount;
      MeanFrameMs(game, 10);  // the switch itself is not timed
      tuned.push_back(MeanFrameMs(game, 60));
      state.counters["states_on_tuned"] = EnabledStates(game);
      tuning->AlwaysEnableMaxStatesCount = 1000;
      MeanFrameMs(game, 10);
      allOn.push_back(MeanFrameMs(game, 60));
      state.counters["states_on_all"] = EnabledStates(game);
    }
    std::sort(tuned.begin(), tuned.end());
    std::sort(allOn.begin(), allOn.end());
    tunedMs += tuned[tuned.size() / 2];
    allOnMs += allOn[allOn.size() / 2];
  }
  std::filesystem::remove_all(dataDir);
  const auto n = static_cast<double>(state.iterations());
  state.counters["frame_ms_distant_off"] = tunedMs / n;
  state.counters["frame_ms_all_on"] = allOnMs / n;
  state.counters["errors"] = quiet.Errors();
}
BENCHMARK(BM_RenderedFrame)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
