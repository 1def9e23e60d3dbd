/*
 * Checks a signal by letting lambda listeners write into local variables captured by reference and
 * comparing that record with the expected calls. The middle tests change the listener list while
 * it is being run, by disconnecting, adding or dispatching again from inside a listener, and check
 * what the current and the next dispatch still call. The last two deal with lifetime and
 * ownership: a set of connections that ends before or after its signal, and a connection handed to
 * a signal that did not make it.
 */
#include "platform/ioc/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Connections.h"

using platform::ioc::Connection;
using platform::ioc::Connections;
using platform::ioc::Signal;

namespace {
struct WaveStartedSignal : Signal<float, int> {};
struct NamedSignal : Signal<int, float, std::string> {};
struct PingSignal : Signal<> {};
}  // namespace

TEST(Signal, ListenersRunInAdditionOrderWithThePayload) {
  NamedSignal s;
  std::vector<std::string> calls;
  for (const char* id : {"a", "b", "c"})
    s.AddListener([&, id](int i, float f, std::string text) {
      // 1.5 doubled is exactly 3, so the cast gives one stable digit.
      calls.push_back(std::string(id) + std::to_string(i) + ":" + std::to_string(static_cast<int>(f * 2)) + text);
    });
  s.Dispatch(4, 1.5f, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a4:3x", "b4:3x", "c4:3x"}));
}

TEST(Signal, RemovalDuringDispatchSkipsTheRemovedListener) {
  WaveStartedSignal s;
  std::vector<int> calls;
  // Declared ahead of the listeners, which capture them by reference and read them only at
  // dispatch, after the assignments below.
  Connection second, third;
  s.AddListener([&](float, int) {
    calls.push_back(1);
    third.Disconnect();  // later in this dispatch
  });
  second = s.AddListener([&](float, int) {
    calls.push_back(2);
    second.Disconnect();  // itself, while running
  });
  third = s.AddListener([&](float, int) { calls.push_back(3); });
  s.AddListener([&](float, int) { calls.push_back(4); });
  s.Dispatch(0.5f, 3);
  s.Dispatch(0.5f, 3);
  // First dispatch: 1 drops the third, 2 drops itself, 4 still runs. In the second, 1 disconnects
  // the third again, which must change nothing.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 4, 1, 4}));
  EXPECT_EQ(s.ListenerCount(), 2u);
  EXPECT_FALSE(third.Connected());
}

TEST(Signal, ListenerAddedDuringDispatchWaitsForTheNextOne) {
  PingSignal s;
  std::vector<std::string> calls;
  bool added = false;
  s.AddListener([&] {
    calls.push_back("first");
    if (!added) {
      added = true;
      // Enough listeners to make the container grow while this one runs.
      for (int i = 0; i < 40; ++i) s.AddListener([&, i] { calls.push_back("late" + std::to_string(i)); });
    }
  });
  s.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  s.Dispatch();
  // One call from the first dispatch, then "first" and the 40 late ones: 1 + 1 + 40.
  ASSERT_EQ(calls.size(), 42u);
  EXPECT_EQ(calls[1], "first");
  EXPECT_EQ(calls[2], "late0");
  EXPECT_EQ(calls.back(), "late39");
}

TEST(Signal, RemovalInsideANestedDispatchHoldsForTheOuterOne) {
  PingSignal s;
  std::vector<std::string> calls;
  Connection b;
  int depth = 0;
  s.AddListener([&] {
    calls.push_back("a");
    // Only the outermost call sees depth 0, which stops the recursion after one level.
    if (depth++ == 0) s.Dispatch();  // the nested dispatch removes b
  });
  b = s.AddListener([&] {
    calls.push_back("b");
    b.Disconnect();
  });
  s.AddListener([&] { calls.push_back("c"); });
  s.Dispatch();
  // Nested: a b c; outer resumes after a: b is gone, c runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b", "c", "c"}));
  EXPECT_EQ(s.ListenerCount(), 2u);
}

TEST(Signal, ConnectionsDisconnectWhenDestroyedEvenAfterTheSignal) {
  PingSignal kept;
  int calls = 0;
  {
    Connections set;
    set.Listen(kept, [&] { ++calls; });
    set.Listen(&kept, [&] { ++calls; });
    kept.Dispatch();
    EXPECT_EQ(calls, 2);
  }
  kept.Dispatch();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(kept.ListenerCount(), 0u);

  // A set that outlives its signal must not touch it.
  Connections late;
  auto gone = std::make_unique<PingSignal>();
  late.Listen(*gone, [&] { ++calls; });
  PingSignal* missing = nullptr;
  late.Listen(missing, [&] { ++calls; });
  // The null signal adds no entry, so only the listener on the live one counts.
  EXPECT_EQ(late.size(), 1u);
  gone.reset();
  late.DisconnectAll();
}

TEST(Signal, RemoveListenerIgnoresAnotherSignalsConnection) {
  PingSignal a, b;
  int calls = 0;
  Connection fromA = a.AddListener([&] { ++calls; });
  b.AddListener([&] { ++calls; });
  b.RemoveListener(fromA);  // same id 1 in both signals
  b.Dispatch();
  a.RemoveListener(fromA);
  a.Dispatch();
  EXPECT_EQ(calls, 1);
}
