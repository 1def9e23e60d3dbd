// The real game at scale: the shipped main scene headless with the autopilot playing; when the
// first barrack starts its attack, N extra enemies are spawned around its spawn point, and the
// next 20 game seconds are measured. Per frame, the thread's CPU time of the game's own frame
// (the pilot's looking and deciding left out): median_ms, p99_ms and worst_ms (worst_at_s: when,
// after the spawn), with live_enemies the enemies on the field at the end of the window.
//   build/release/bench/bench_battle_scale --benchmark_filter='/200$'
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "autopilot/Autopilot.h"
#include "campaign/EnemiesPool.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/EnemyObjectPool.h"
#include "campaign/SpawnEnemyModel.h"
#include "data/IGameModel.h"
#include "platform/core/Log.h"
#include "shared/Signals.h"

namespace {

double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int LiveEnemies(campaign::EnemiesPool& pool) {
  int live = 0;
  for (const auto& [type, typePool] : pool.Pools()) live += typePool->CountActive();
  return live;
}

void BM_BattleAtScale(benchmark::State& state) {
  const int extra = static_cast<int>(state.range(0));
  constexpr float kDt = 1.f / 60;
  constexpr int kMeasuredFrames = 20 * 60;
  constexpr int kMaxFramesToAttack = 600 * 60;
  const auto dataDir = std::filesystem::temp_directory_path() / ("bench_battle_" + std::to_string(::getpid()));
  platform::core::LogCapture quiet;
  std::vector<double> frames;
  int live = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    app::GameOptions options;
    options.headless = true;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.startScene = "MainScene";
    auto game = std::make_unique<app::GameApplication>(options);
    if (!game->Boot() || !game->mainContext()) {
      state.SkipWithError("the game did not boot");
      return;
    }
    autopilot::Autopilot pilot(game->world(), game->scriptedTouches(), game->input(), game->events());
    auto& in = game->mainContext()->injector();
    auto* model = in.Get<data::IGameModel>();
    auto* pool = in.Get<campaign::EnemiesPool>();
    auto* spawn = in.Get<shared::SpawnEnemySignal>();

    // Played as usual up to the first attack.
    campaign::EnemyBarrackView* barrack = nullptr;
    for (int frame = 0; frame < kMaxFramesToAttack && !barrack; ++frame) {
      pilot.Update(kDt);
      game->Frame(kDt);
      if (!model->EnemySpawningBarracks().empty())
        barrack = dynamic_cast<campaign::EnemyBarrackView*>(model->EnemySpawningBarracks().front());
    }
    if (!barrack) {
      state.SkipWithError("no attack started");
      return;
    }
    // A square crowd behind the spawn point, 1.2 m apart, each marching on the camp.
    const glm::vec3 origin = barrack->SpawnPointTransform().position();
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(extra))));
    campaign::SpawnEnemyModel request;
    for (int i = 0; i < extra; ++i) {
      const glm::vec3 at = origin + glm::vec3((static_cast<float>(i % side) - side * 0.5f) * 1.2f, 0.f,
                                              static_cast<float>(i / side) * 1.2f);
      request = campaign::SpawnEnemyModel(shared::EnemyType::Default, at);
      spawn->Dispatch(&request);
    }

    frames.clear();
    frames.reserve(kMeasuredFrames);
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
      pilot.Update(kDt);
      const double start = ThreadSeconds();
      game->Frame(kDt);
      frames.push_back(ThreadSeconds() - start);
      // A lost state reloads the main scene and its context: stop at what was measured.
      if (game->mainContext() == nullptr || &game->mainContext()->injector() != &in) break;
    }
    live = game->mainContext() && &game->mainContext()->injector() == &in ? LiveEnemies(*pool) : 0;
    game.reset();
  }
  std::filesystem::remove_all(dataDir);
  if (frames.empty()) return;
  const auto worst = std::max_element(frames.begin(), frames.end());
  state.counters["worst_at_s"] = static_cast<double>(worst - frames.begin()) * kDt;
  state.counters["worst_ms"] = *worst * 1e3;
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1e3;
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["live_enemies"] = live;
  state.counters["errors"] = quiet.Errors();
}
BENCHMARK(BM_BattleAtScale)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
