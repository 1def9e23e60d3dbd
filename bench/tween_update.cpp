// One frame of the tweening facility with 1,000 position tweens running (the busiest moments
// of a battle: coins, enemies popping in, markers), alone and inside a whole world frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

using platform::core::World;
using platform::tween::Ease;
using platform::tween::LoopType;
using platform::tween::TweenManager;

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.f / 60.f;

void Populate(World& world, TweenManager& tweens) {
  tweens.SetCapacity(kTweens, 200);
  for (int i = 0; i < kTweens; ++i) {
    auto& o = world.CreateGameObject("mover" + std::to_string(i));
    tweens.Move(o.transform(), glm::vec3(static_cast<float>(i), 1.f, 2.f), 2.f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  world.Frame(kFrame);  // tweens start with the frame after the one they were made in
}

void BM_TweenManagerUpdate(benchmark::State& state) {
  World world;
  TweenManager tweens;
  tweens.Install(world);
  Populate(world, tweens);
  long frame = world.time().frameCount + 1;
  for (auto _ : state) tweens.Update(kFrame, kFrame, frame++);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenManagerUpdate);

void BM_WorldFrameWithTweens(benchmark::State& state) {
  World world;
  TweenManager tweens;
  tweens.Install(world);
  Populate(world, tweens);
  for (auto _ : state) world.Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_WorldFrameWithTweens);

}  // namespace
