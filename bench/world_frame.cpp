// One frame of the world loop with 10,000 components that do nothing: components without
// per-frame hooks (never called), and components whose Update is empty (called every frame).
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

using namespace platform::core;

namespace {
struct Idle : Component {};
struct EmptyUpdate : Component {
  void Update() override { benchmark::DoNotOptimize(this); }
};

template <class C>
void BM_FrameWith10000(benchmark::State& state) {
  World world;
  for (int i = 0; i < 100; ++i) {
    auto& parent = world.CreateGameObject("parent");
    for (int j = 0; j < 100; ++j) world.CreateGameObject("child", &parent.transform()).AddComponent<C>();
  }
  world.Frame(1.f / 60);
  for (auto _ : state) world.Frame(1.f / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
}  // namespace

BENCHMARK(BM_FrameWith10000<Idle>)->Name("BM_Frame_10000IdleComponents");
BENCHMARK(BM_FrameWith10000<EmptyUpdate>)->Name("BM_Frame_10000EmptyUpdateComponents");
