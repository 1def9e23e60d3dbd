// Cost of the coin-pile life cycle in a headless world: spawn piles from the template, let the
// coins land, touch every pile and fly all coins home (pooled coins are reused after the first
// round). Items are coins banked.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/economy/EconomyTestScene.h"

namespace {

void BM_SpawnAndBankPiles(benchmark::State& state) {
  const int piles = static_cast<int>(state.range(0));
  constexpr int kCoins = 10;
  economy_test::DataFolder folder;
  economy_test::EconomyScene scene(folder.path);
  scene.Start();
  for (auto _ : state) {
    std::vector<economy::CurrencyContainerView*> spawned;
    for (int i = 0; i < piles; ++i)
      spawned.push_back(scene.SpawnPile(kCoins, {static_cast<float>(i % 10), 0, static_cast<float>(i / 10)}));
    scene.Run(0.7f);
    for (auto* pile : spawned) economy_test::EconomyScene::Touch(*pile, *scene.player);
    scene.Run(1.2f);
  }
  benchmark::DoNotOptimize(scene.Soft());
  state.SetItemsProcessed(state.iterations() * piles * kCoins);
}
BENCHMARK(BM_SpawnAndBankPiles)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
