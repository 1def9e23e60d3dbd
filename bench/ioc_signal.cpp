// Cost of the two dispatches the game makes most: a signal with a few mediator listeners,
// and a pooled command (take from the pool, inject payload and a service, execute).
#include <benchmark/benchmark.h>

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Signal.h"

namespace {

struct EnemyKilledSignal : platform::ioc::Signal<int> {};
struct AddPlayerXpSignal : platform::ioc::Signal<int> {};

struct XpCounter {
  long total = 0;
};

struct AddPlayerXpCommand : platform::ioc::Command {
  int Amount = 0;
  XpCounter* counter = nullptr;
  void Inject(platform::ioc::Injector& in) {
    in(Amount);
    in(counter);
  }
  void Execute() override { counter->total += Amount; }
};

void SignalThreeListeners(benchmark::State& state) {
  EnemyKilledSignal signal;
  long a = 0, b = 0, c = 0;
  signal.AddListener([&](int v) { a += v; });
  signal.AddListener([&](int v) { b += v; });
  signal.AddListener([&](int v) { c ^= v; });
  int i = 0;
  for (auto _ : state) signal.Dispatch(++i);
  benchmark::DoNotOptimize(a + b + c);
}
BENCHMARK(SignalThreeListeners);

void PooledCommandDispatch(benchmark::State& state) {
  platform::ioc::Injector injector;
  injector.Bind<XpCounter>();
  platform::ioc::CommandBinder commands(injector);
  commands.Bind<AddPlayerXpSignal, AddPlayerXpCommand>(platform::ioc::CommandKind::Pooled);
  auto* signal = injector.Get<AddPlayerXpSignal>();
  int i = 0;
  for (auto _ : state) signal->Dispatch(++i & 7);
  benchmark::DoNotOptimize(injector.Get<XpCounter>()->total);
}
BENCHMARK(PooledCommandDispatch);

}  // namespace
