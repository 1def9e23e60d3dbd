// How fast the whole game runs headless with the autopilot playing it: the shipped main scene
// from a fresh save, 120 game seconds at 60 frames per game second. The counter
// game_s_per_wall_s is game seconds per wall-clock second (higher is better).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameApplication.h"
#include "autopilot/Autopilot.h"
#include "platform/core/Log.h"

namespace {

// withPilot false: the same run with nobody playing, to see what the pilot itself costs.
void RunGame(benchmark::State& state, bool withPilot) {
  const float gameSeconds = static_cast<float>(state.range(0));
  constexpr float kDt = 1.f / 60;
  const auto dataDir = std::filesystem::temp_directory_path() / ("bench_autopilot_" + std::to_string(::getpid()));
  platform::core::LogCapture quiet;  // the game's info lines would swamp the figures
  double wall = 0;
  double piloting = 0;  // of which the pilot's own looking and deciding
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    app::GameOptions options;
    options.headless = true;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.startScene = "MainScene";
    auto game = std::make_unique<app::GameApplication>(options);
    if (!game->Boot()) {
      state.SkipWithError("the game did not boot");
      return;
    }
    autopilot::Autopilot pilot(game->world(), game->scriptedTouches(), game->input(), game->events());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0, n = static_cast<int>(gameSeconds / kDt); frame < n; ++frame) {
      if (withPilot) {
        const auto before = std::chrono::steady_clock::now();
        pilot.Update(kDt);
        piloting += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
      }
      game->Frame(kDt);
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds * static_cast<double>(state.iterations()) / wall;
  state.counters["pilot_share"] = wall > 0 ? piloting / wall : 0;
  state.counters["errors"] = quiet.Errors();
}
void BM_AutopilotPlays(benchmark::State& state) { RunGame(state, true); }
void BM_GameWithoutPlayer(benchmark::State& state) { RunGame(state, false); }
BENCHMARK(BM_AutopilotPlays)->Arg(120)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_GameWithoutPlayer)->Arg(120)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
