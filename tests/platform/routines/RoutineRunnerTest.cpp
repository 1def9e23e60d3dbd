/*
 * Drives coroutines through a routine runner installed in a world and checks in which frame, and
 * in which order within it, each one goes on. A routine runs synchronously inside Start up to its
 * first wait; after that, only stepping the world resumes it. Frame numbers and logs recorded by
 * the routines show the timing, while a guard object living in the coroutine frame shows when that
 * frame is freed. The ownership tests cover routines dropped through their handle, their owner, an
 * awaiting parent or the runner itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/routines/RoutineRunner.h"

using namespace platform::core;
using namespace platform::routines;

namespace {

// Counts how many coroutine frames were destroyed (a local of the frame).
struct FrameGuard {
  int* destroyed;
  explicit FrameGuard(int* d) : destroyed(d) {}
  // Runs when the routine ends by itself as well as when the runner drops it while suspended, so
  // one counter covers both.
  ~FrameGuard() { ++*destroyed; }
};

// The wait is taken by value and so lives in the coroutine frame, but `world` and `resumedFrame`
// are references and must outlive the routine. Callers preset the result to -1, which remains if
// the routine is never resumed.
Routine WaitThenRecord(Wait wait, World& world, long& resumedFrame) {
  co_await std::move(wait);
  resumedFrame = world.time().frameCount;
}

// Counts before it waits: 1 right after Start, then one more for each frame, so n frames give n +
// 1. The loop has no end, so the guard fires only when the runner drops the routine.
Routine CountFrames(int& counter, int& destroyed) {
  FrameGuard guard(&destroyed);
  while (true) {
    ++counter;
    co_await WaitForNextFrame();
  }
}

// The table of wait kinds below holds plain function pointers; their conditions read the
// running test's world through this.
World* gWorld = nullptr;

// Each test gets a new fixture, so `gWorld` has to be set again in SetUp before any condition
// reads it.
class RoutineRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.Install(world);
    gWorld = &world;
  }
  // 0.25 is exact in binary floating point, so two frames add up to exactly 0.5 s and four to
  // exactly 1 s, with no rounding to push a wait into another frame.
  void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }

  // Members are destroyed in reverse order, so the world must stay declared before the runner
  // installed in it.
  World world;
  RoutineRunner runner;
};

}  // namespace

TEST_F(RoutineRunnerTest, InstallPublishesTheFacility) {
  EXPECT_EQ(world.Facility<RoutineRunner>(), &runner);
  runner.Uninstall();
  EXPECT_EQ(world.Facility<RoutineRunner>(), nullptr);
}

struct WaitCase {
  const char* name;
  // A function pointer rather than a stored Wait: each test builds its own wait, and the lambdas
  // in the table cannot capture anything.
  Wait (*make)();
  long expectedFrame;  // with 0.25 s frames, started before frame 1
};

class WaitKinds : public RoutineRunnerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumeInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  long resumed = -1;
  RoutineHandle h = runner.Start(nullptr, WaitThenRecord(c.make(), world, resumed));
  EXPECT_TRUE(runner.IsRunning(h));
  // Eight frames outlast the slowest case, which resumes in frame 5, so a wait that comes late
  // still shows its real frame number instead of -1.
  Frames(8);
  EXPECT_EQ(resumed, c.expectedFrame) << c.name;
  EXPECT_FALSE(runner.IsRunning(h));
}

// The expected frames follow from the step: 1.0 / 0.25 = 4 and 0.5 / 0.25 = 2. The conditions
// first let go at frame 3 (>= 3) and frame 5 (no longer < 5).
INSTANTIATE_TEST_SUITE_P(
    AllWaits, WaitKinds,
    ::testing::Values(WaitCase{"seconds", [] { return WaitForSeconds(1.0f); }, 4},
                      WaitCase{"zero seconds still waits a frame", [] { return WaitForSeconds(0.f); }, 1},
                      WaitCase{"realtime", [] { return WaitForSecondsRealtime(0.5f); }, 2},
                      WaitCase{"next frame", [] { return WaitForNextFrame(); }, 1},
                      WaitCase{"end of frame", [] { return WaitForEndOfFrame(); }, 1},
                      WaitCase{"until", [] { return WaitUntil([] { return gWorld->time().frameCount >= 3; }); }, 3},
                      WaitCase{"while", [] { return WaitWhile([] { return gWorld->time().frameCount < 5; }); }, 5}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "next frame" becomes
      // "next_frame".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(RoutineRunnerTest, ConditionAlreadyTrueDoesNotSuspend) {
  std::vector<int> steps;
  // The vector comes in as a parameter because parameters are kept in the coroutine frame, whereas
  // a lambda's captures stay in the closure object.
  auto routine = [](std::vector<int>& out) -> Routine {
    out.push_back(1);
    co_await WaitUntil([] { return true; });
    out.push_back(2);
    co_await WaitWhile([] { return false; });
    out.push_back(3);
  };
  // No frame is stepped in this test: the whole routine has to finish inside Start, and its handle
  // is already finished on return.
  RoutineHandle h = runner.Start(nullptr, routine(steps));
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(runner.IsRunning(h));
}

namespace {
// Starts a routine from Update in a chosen frame and logs where the phases fall.
struct Starter : Component {
  // The test fills in these pointers and `make` after AddComponent and before the first frame,
  // since Update uses them unchecked.
  RoutineRunner* runner = nullptr;
  std::vector<std::string>* log = nullptr;
  long startFrame = 1;
  Wait (*make)() = nullptr;

  // A member coroutine keeps using `this` after each wait. Passing the component as owner in
  // Update ties the routine's life to it.
  Routine Body(Wait wait) {
    log->push_back("start " + std::to_string(world().time().frameCount));
    co_await std::move(wait);
    log->push_back("resumed " + std::to_string(world().time().frameCount));
  }
  void Update() override {
    log->push_back("update " + std::to_string(world().time().frameCount));
    // Runs the body up to its wait before Update returns, which is why "start 1" directly follows
    // "update 1".
    if (world().time().frameCount == startFrame) runner->Start(this, Body(make()));
  }
};
}  // namespace

TEST_F(RoutineRunnerTest, WaitsBegunInUpdateCountFromTheNextFrame) {
  std::vector<std::string> log;
  auto& o = world.CreateGameObject("o");
  auto* s = o.AddComponent<Starter>();
  s->runner = &runner;
  s->log = &log;
  s->make = [] { return WaitForSeconds(0.5f); };
  Frames(4);
  // Started in frame 1; frames 2 and 3 make up the half second.
  std::vector<std::string> expected = {"update 1", "start 1", "update 2", "update 3", "resumed 3", "update 4"};
  EXPECT_EQ(log, expected);
}

TEST_F(RoutineRunnerTest, EndOfFrameResumesAfterRenderOfTheSameFrame) {
  std::vector<std::string> log;
  // This hook marks the render phase in the same log, so the order of "render 1" and "resumed 1"
  // can be compared.
  world.AddPhaseHook(World::Phase::Render, [&] { log.push_back("render " + std::to_string(world.time().frameCount)); });
  auto& o = world.CreateGameObject("o");
  auto* s = o.AddComponent<Starter>();
  s->runner = &runner;
  s->log = &log;
  s->make = [] { return WaitForEndOfFrame(); };
  Frames(2);
  std::vector<std::string> expected = {"update 1", "start 1", "render 1", "resumed 1", "update 2", "render 2"};
  EXPECT_EQ(log, expected);
}

TEST_F(RoutineRunnerTest, EndOfFrameAwaitedAtEndOfFrameWaitsForTheNextOne) {
  std::vector<long> frames;
  auto routine = [](World& w, std::vector<long>& out) -> Routine {
    // Resuming again within the same end-of-frame pass would record 1, 1, 1 instead of 1, 2, 3.
    for (int i = 0; i < 3; ++i) {
      co_await WaitForEndOfFrame();
      out.push_back(w.time().frameCount);
    }
  };
  runner.Start(nullptr, routine(world, frames));
  Frames(4);
  EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
}

TEST_F(RoutineRunnerTest, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
  long game = -1, real = -1;
  world.time().timeScale = 0;
  runner.Start(nullptr, WaitThenRecord(WaitForSeconds(0.5f), world, game));
  runner.Start(nullptr, WaitThenRecord(WaitForSecondsRealtime(0.5f), world, real));
  Frames(10);
  EXPECT_EQ(real, 2);
  EXPECT_EQ(game, -1);
  // Ten frames at scale 0 added nothing to the game-time wait, so it still needs its full 0.5 s:
  // frames 11 and 12.
  world.time().timeScale = 1;
  Frames(2);
  EXPECT_EQ(game, 12);
}

TEST_F(RoutineRunnerTest, StopByHandleDestroysTheFrame) {
  int counter = 0, destroyed = 0;
  RoutineHandle h = runner.Start(nullptr, CountFrames(counter, destroyed));
  EXPECT_EQ(counter, 1);  // ran synchronously up to its first wait
  Frames(2);
  EXPECT_EQ(counter, 3);
  // The coroutine frame is freed inside Stop, not in a later frame, as the next check sees.
  runner.Stop(h);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(runner.IsRunning(h));
  Frames(3);
  EXPECT_EQ(counter, 3);
  runner.Stop(h);  // stopping twice, or a stale handle, is harmless
  runner.Stop(RoutineHandle{});
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineRunnerTest, RoutineStoppingItselfRunsToItsNextWaitOnly) {
  int after = 0, destroyed = 0;
  // Passed by reference because the handle exists only once Start returns. The routine reads it
  // after its first wait, when it has been assigned.
  RoutineHandle self;
  auto routine = [](RoutineRunner& r, RoutineHandle& me, int& afterStop, int& d) -> Routine {
    FrameGuard guard(&d);
    co_await WaitForNextFrame();
    // A coroutine that is running cannot be destroyed, only a suspended one, so the runner has to
    // put the release off.
    r.Stop(me);
    ++afterStop;  // still runs: the frame is dropped at the next wait
    co_await WaitForNextFrame();
    ++afterStop;
  };
  self = runner.Start(nullptr, routine(runner, self, after, destroyed));
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineRunnerTest, DestroyedOwnerDropsTheRoutine) {
  struct Holder : Component {};
  auto& go = world.CreateGameObject("go");
  auto* component = go.AddComponent<Holder>();
  auto& other = world.CreateGameObject("other");
  int byObject = 0, byComponent = 0, byFreed = 0, destroyed = 0;
  RoutineHandle a = runner.Start(go, CountFrames(byObject, destroyed));
  RoutineHandle b = runner.Start(component, CountFrames(byComponent, destroyed));
  RoutineHandle c = runner.Start(other, CountFrames(byFreed, destroyed));
  Frames(1);
  world.Destroy(*component);      // deferred: memory stays until the end of the frame
  world.DestroyImmediate(other);  // freed at once
  // A component waiting for its deferred destruction already counts as gone, just like the freed
  // object.
  EXPECT_FALSE(runner.IsRunning(b));
  EXPECT_FALSE(runner.IsRunning(c));
  Frames(2);
  EXPECT_EQ(byComponent, 2);
  EXPECT_EQ(byFreed, 2);
  // One count at Start and three frames since: the routine owned by the object itself survives the
  // loss of a component on it.
  EXPECT_EQ(byObject, 4);
  EXPECT_EQ(destroyed, 2);
  world.Destroy(go);
  Frames(1);
  EXPECT_EQ(byObject, 4);
  EXPECT_FALSE(runner.IsRunning(a));
  EXPECT_EQ(destroyed, 3);
}

TEST_F(RoutineRunnerTest, RoutineThatFreesItsOwnOwnerIsNotResumed) {
  auto& go = world.CreateGameObject("go");
  int steps = 0, destroyed = 0;
  auto routine = [](World& w, GameObject& self, int& s, int& d) -> Routine {
    FrameGuard guard(&d);
    co_await WaitForNextFrame();
    ++s;
    // From here on `self` dangles, so the routine must not touch it. It still runs to the next
    // wait, where the missing owner ends it and `steps` stays at 1.
    w.DestroyImmediate(self);
    co_await WaitForNextFrame();
    ++s;
  };
  runner.Start(go, routine(world, go, steps, destroyed));
  Frames(3);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineRunnerTest, StopAllOfOneOwner) {
  auto& a = world.CreateGameObject("a");
  auto& b = world.CreateGameObject("b");
  int ca = 0, cb = 0, destroyed = 0;
  runner.Start(a, CountFrames(ca, destroyed));
  runner.Start(a, CountFrames(ca, destroyed));
  RoutineHandle kept = runner.Start(b, CountFrames(cb, destroyed));
  runner.StopAll(a);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(runner.IsRunning(kept));
  EXPECT_EQ(runner.RunningCount(), 1u);
}

TEST_F(RoutineRunnerTest, StartingWithADestroyedOwnerDoesNothing) {
  auto& go = world.CreateGameObject("go");
  // Destruction is deferred, so the reference can still be passed to Start although the object is
  // already marked.
  world.Destroy(go);
  LogCapture capture;
  int counter = 0, destroyed = 0;
  RoutineHandle h = runner.Start(go, CountFrames(counter, destroyed));
  EXPECT_FALSE(runner.IsRunning(h));
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(destroyed, 0);  // never entered, so the guard was never built
  EXPECT_TRUE(capture.Contains("owner is already destroyed"));
}

namespace {
// With `frames` at 0 the loop never suspends, and the child starts and ends in the same frame
// without giving control back to the runner.
Routine Child(std::vector<std::string>& log, World& w, int frames, int& destroyed) {
  FrameGuard guard(&destroyed);
  log.push_back("child start " + std::to_string(w.time().frameCount));
  for (int i = 0; i < frames; ++i) co_await WaitForNextFrame();
  log.push_back("child end " + std::to_string(w.time().frameCount));
}
Routine Parent(std::vector<std::string>& log, World& w, int childFrames, int& destroyed) {
  FrameGuard guard(&destroyed);
  log.push_back("parent start");
  co_await Child(log, w, childFrames, destroyed);
  log.push_back("parent after child " + std::to_string(w.time().frameCount));
  co_await Child(log, w, 0, destroyed);
  log.push_back("parent end " + std::to_string(w.time().frameCount));
}
}  // namespace

TEST_F(RoutineRunnerTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  std::vector<std::string> log;
  int destroyed = 0;
  RoutineHandle h = runner.Start(nullptr, Parent(log, world, 2, destroyed));
  Frames(4);
  std::vector<std::string> expected = {"parent start",  "child start 0", "child end 2", "parent after child 2",
                                       "child start 2", "child end 2",   "parent end 2"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(runner.IsRunning(h));
  // Two children and the parent, each with its own guard.
  EXPECT_EQ(destroyed, 3);
}

TEST_F(RoutineRunnerTest, StoppingAParentDestroysTheChildItAwaits) {
  std::vector<std::string> log;
  int destroyed = 0;
  RoutineHandle h = runner.Start(nullptr, Parent(log, world, 100, destroyed));
  // The child waits for 100 frames, so both it and its parent are still suspended when Stop is
  // called, and both guards must fire.
  Frames(3);
  runner.Stop(h);
  EXPECT_EQ(destroyed, 2);
  Frames(2);
  EXPECT_EQ(log.back(), "child start 0");
}

TEST_F(RoutineRunnerTest, RoutineStartedInsideARoutine) {
  std::vector<std::string> log;
  int destroyed = 0;
  auto inner = [](std::vector<std::string>& out, World& w) -> Routine {
    out.push_back("inner " + std::to_string(w.time().frameCount));
    co_await WaitForNextFrame();
    out.push_back("inner " + std::to_string(w.time().frameCount));
  };
  // `inner` is captured, so this closure has to live until the coroutine has used it; as a local
  // of the test it does.
  auto outer = [inner](RoutineRunner& r, std::vector<std::string>& out, World& w, int& d) -> Routine {
    FrameGuard guard(&d);
    co_await WaitForNextFrame();
    out.push_back("outer starts inner");
    r.Start(nullptr, inner(out, w));
    out.push_back("outer goes on");
    co_await WaitForNextFrame();
    out.push_back("outer end " + std::to_string(w.time().frameCount));
  };
  runner.Start(nullptr, outer(runner, log, world, destroyed));
  Frames(3);
  // The inner routine runs at once, and is not resumed a second time in the pass it started in.
  std::vector<std::string> expected = {"outer starts inner", "inner 1", "outer goes on", "outer end 2", "inner 2"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, RunnerDestroyedWithRoutinesPendingFreesThem) {
  int counter = 0, destroyed = 0;
  {
    RoutineRunner local;
    local.Install(world);
    local.Start(nullptr, CountFrames(counter, destroyed));
    world.Frame(0.25f);
  }
  EXPECT_EQ(destroyed, 1);
  // The count stays at 2, one from Start and one from the frame above, so the world must no longer
  // call into the destroyed runner.
  world.Frame(0.25f);
  EXPECT_EQ(counter, 2);
}
