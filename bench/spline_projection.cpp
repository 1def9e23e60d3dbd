// Projection of points onto the enemy road: the main scene's 493 m straight path of 14 points,
// and a winding one of the same length, from points of a crowd beside the road (as enemies
// joining the road do), one projection per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/spline/SplinePath.h"

namespace {

using platform::spline::SplinePath;

std::vector<glm::vec3> Road(bool winding) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 14; ++i) {
    const float z = 497.f - 38.f * static_cast<float>(i);
    points.push_back({winding ? 30.f * std::sin(static_cast<float>(i)) : 0.f, 0.f, z});
  }
  return points;
}

void BM_Project(benchmark::State& state) {
  platform::core::World world;
  auto* path = world.CreateGameObject("EnemyPath").AddComponent<SplinePath>();
  path->SetPoints(Road(state.range(0) != 0));
  std::vector<glm::vec3> crowd;
  for (int i = 0; i < 200; ++i)
    crowd.push_back({static_cast<float>(i % 14) * 1.2f - 8.f, 0.f, 40.f + static_cast<float>(i * 2)});
  path->Project(crowd[0]);  // the tables are built once, outside the timing
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(path->Project(crowd[next]));
    next = (next + 1) % crowd.size();
  }
}
BENCHMARK(BM_Project)->Arg(0)->Arg(1);

}  // namespace
