/*
 * Plays sequences through a World in fixed frames and checks the animated values, the frames in
 * which callbacks ran and the state of the handles. The fixture installs the manager in the world,
 * so world.Frame moves everything; a test builds its timeline first, then steps frames and reads
 * the results. Callbacks record the frame count as a clock: with 0.125 s frames, something due at
 * 0.375 s runs in frame 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

using namespace platform::core;
using namespace platform::tween;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  // With Linear as the default, expected values are plain fractions: 0 to 1 over 0.5 s moves 0.25
  // a frame.
  void SetUp() override {
    tweens.Install(world);
    tweens.SetDefaultEase(Ease::Linear);
  }
  // Frames of 0.125 s: every sum of them is exact.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.125f);
  }
  long Frame() const { return world.time().frameCount; }

  // Declared before the manager, so it is destroyed after the manager installed in it.
  World world;
  TweenManager tweens;
  float a = 0, b = 0, c = 0;
};

// Gives a sequence an owner whose destruction must end it.
struct Owner : Component {};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Transform& t = world.CreateGameObject("o").transform();
  long callbackAtEnd = -1, insertedCallback = -1, completed = -1;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.LocalMoveX(t, 1.f, 0.5f))              // 0 - 0.5
      .Join(tweens.LocalMoveY(t, 1.f, 0.25f))            // 0 - 0.25
      .AppendInterval(0.25f)                             // 0.5 - 0.75
      .AppendCallback([&] { callbackAtEnd = Frame(); })  // 0.75
      .Insert(0.25f, tweens.LocalMoveZ(t, 1.f, 0.5f))    // 0.25 - 0.75
      .InsertCallback(0.375f, [&] { insertedCallback = Frame(); })
      .OnComplete([&] { completed = Frame(); });
  // Appending adds 0.5 + 0.25 = 0.75 s. The joined tween starts with the one appended before it,
  // and the inserted one ends at 0.25 + 0.5 = 0.75 s, so neither makes the sequence longer.
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  // One row per frame. In frame 3, at 0.375 s, x is 0.375 / 0.5 = 0.75, y has been done since 0.25
  // s, and z is 0.125 / 0.5 = 0.25.
  const glm::vec3 expected[] = {{0.25f, 0.5f, 0}, {0.5f, 1, 0},  {0.75f, 1, 0.25f},
                                {1, 1, 0.5f},     {1, 1, 0.75f}, {1, 1, 1}};
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    EXPECT_EQ(t.localPosition(), expected[i]) << "frame " << i + 1;
  }
  EXPECT_EQ(insertedCallback, 3);
  // 0.75 / 0.125 = 6: a callback at the very end still runs, in the same frame that completes the
  // sequence.
  EXPECT_EQ(callbackAtEnd, 6);
  EXPECT_EQ(completed, 6);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.ActiveTweens(), 0);
}

TEST_F(SequenceTest, DelayAndCallbackAtTimeZero) {
  long first = -1;
  Sequence s = tweens.CreateSequence();
  s.AppendCallback([&] { first = Frame(); }).Append(tweens.To(nullptr, a, 1.f, 0.25f)).SetDelay(0.25f);
  Frames(1);
  EXPECT_EQ(first, -1);
  Frames(1);  // the delay is over: the sequence starts at its time 0
  EXPECT_EQ(first, 2);
  EXPECT_FLOAT_EQ(a, 0.f);
  Frames(1);
  // The delay used up exactly two frames, so only the third moves the tween: 0.125 / 0.25 = 0.5.
  EXPECT_FLOAT_EQ(a, 0.5f);
}

struct SequenceLoopCase {
  const char* name;
  LoopType type;
  std::vector<float> values;  // after each frame: two loops of a 0.5 s tween 0 -> 1 and a callback
  // The callback sits at the end of the timeline. Restart reaches that end in both loops; yoyo
  // reaches it once, at the turn, and must not run it again on the way back.
  int callbacks;
};

TEST_F(SequenceTest, LoopsRestartAndYoyo) {
  const SequenceLoopCase cases[] = {
      {"restart", LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.f, 0.25f, 0.5f, 0.75f, 1.f}, 2},
      {"yoyo", LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}, 1},
  };
  for (const auto& lc : cases) {
    // The restart case leaves a at 1, and a tween starts from the value it finds, so without this
    // reset the yoyo case would have nothing to animate.
    a = 0;
    int calls = 0, completed = 0;
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.To(nullptr, a, 1.f, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(2, lc.type).OnComplete([&] {
      ++completed;
    });
    for (size_t i = 0; i < lc.values.size(); ++i) {
      Frames(1);
      EXPECT_FLOAT_EQ(a, lc.values[i]) << lc.name << " frame " << i + 1;
    }
    EXPECT_EQ(calls, lc.callbacks) << lc.name;
    EXPECT_EQ(completed, 1) << lc.name;
    EXPECT_FALSE(s.IsActive()) << lc.name;
  }
}

TEST_F(SequenceTest, EndlessRestartLoopsRepeatTheWholeTimeline) {
  int laps = 0;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(nullptr, a, 1.f, 0.25f)).Append(tweens.To(nullptr, b, 1.f, 0.25f)).AppendCallback([&] { ++laps; });
  s.SetLoops(-1);
  Frames(40);  // ten laps of half a second
  EXPECT_EQ(laps, 10);
  Frames(1);
  // Frame 41 lies 0.125 s into lap 11, half way through the first tween.
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.f);  // rewound with the lap
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, TweenKilledMidSequenceLetsTheRestGoOn) {
  int completed = 0;
  Sequence s = tweens.CreateSequence();
  Tween first = tweens.To(nullptr, a, 1.f, 0.5f);
  Tween second = tweens.To(nullptr, b, 1.f, 0.5f);
  Tween third = tweens.To(nullptr, c, 1.f, 0.25f);
  s.Append(first).Append(second).Append(third).OnComplete([&] { ++completed; });
  Frames(2);
  first.Kill();
  third.Kill();  // before it ever started
  EXPECT_TRUE(s.IsActive());
  // This reaches 0.75 s: a stays at the 0.5 it had when killed, and b, which starts at 0.5 s, is
  // half way.
  Frames(4);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Frames(4);  // the sequence keeps its length: 1.25 s
  EXPECT_FLOAT_EQ(b, 1.f);
  EXPECT_FLOAT_EQ(c, 0.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
  int killed = 0, completed = 0;
  Sequence s = tweens.CreateSequence();
  Tween first = tweens.To(nullptr, a, 1.f, 0.5f);
  Tween later = tweens.To(nullptr, b, 1.f, 0.5f).OnComplete([&] { ++completed; });
  s.Append(first).Append(later).OnKill([&] { ++killed; });
  Frames(1);
  // Ends the running tween and the one not yet started. OnKill of the sequence runs, but the later
  // tween's OnComplete must not.
  s.Kill();
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_EQ(killed, 1);
  Frames(10);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.ActiveTweens(), 0);
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAtOnce) {
  std::vector<std::string> log;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(nullptr, a, 1.f, 0.5f))
      .AppendCallback([&] { log.push_back("callback"); })
      .Append(tweens.To(nullptr, b, 2.f, 0.5f).OnComplete([&] { log.push_back("tween"); }))
      .OnComplete([&] { log.push_back("sequence"); });
  Frames(1);
  // Jumps from 0.125 s to the end and still runs what was left in timeline order: the callback at
  // 0.5 s, the second tween's completion at 1 s, then the sequence's own.
  s.Kill(true);
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_FLOAT_EQ(b, 2.f);
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "tween", "sequence"}));
}

TEST_F(SequenceTest, CallbackKillingItsSequenceIsSafe) {
  Sequence s = tweens.CreateSequence();
  int after = 0;
  // Both callbacks are due at 0.25 s, in the same frame, so the kill in the first must stop the
  // second at once.
  s.Append(tweens.To(nullptr, a, 1.f, 0.25f)).AppendCallback([&] { s.Kill(); }).AppendCallback([&] { ++after; });
  Frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DestroyedTargetStopsSequenceAndItsTweensWithoutCallbacks) {
  auto& go = world.CreateGameObject("owner");
  auto* owner = go.AddComponent<Owner>();
  int callbacks = 0;
  Sequence s = tweens.CreateSequence(owner);
  Tween inner = tweens.Move(go.transform(), {1, 0, 0}, 0.5f);
  s.Append(inner).AppendCallback([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Frames(1);
  // Unlike an explicit Kill, the death of the owner must not run OnKill, nor the callbacks still
  // ahead.
  world.DestroyImmediate(go);
  Frames(6);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(SequenceTest, TweenWhoseTargetDiedIsDroppedAndTheSequenceGoesOn) {
  auto& coin = world.CreateGameObject("coin");
  int done = 0;
  // Made without an owner, so only the tween is tied to the coin and the sequence outlives it.
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.Move(coin.transform(), {0, 5, 0}, 0.5f)).AppendCallback([&] { ++done; });
  Frames(1);
  world.DestroyImmediate(coin);
  Frames(4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInPlace) {
  Sequence inner = tweens.CreateSequence();
  inner.Append(tweens.To(nullptr, b, 1.f, 0.25f)).Append(tweens.To(nullptr, c, 1.f, 0.25f));
  Sequence outer = tweens.CreateSequence();
  outer.Append(tweens.To(nullptr, a, 1.f, 0.25f)).Append(inner).SetLoops(2);
  // Passing false leaves the loops out: 0.25 + 0.5 = 0.75 s for one pass, not 1.5.
  EXPECT_FLOAT_EQ(outer.Duration(false), 0.75f);
  Frames(4);  // 0.5 s: a done, b done, c not started
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_FLOAT_EQ(b, 1.f);
  EXPECT_FLOAT_EQ(c, 0.f);
  Frames(2);  // 0.75 s: the second loop starts, everything rewound
  EXPECT_FLOAT_EQ(a, 0.f);
  EXPECT_FLOAT_EQ(b, 0.f);
  EXPECT_FLOAT_EQ(c, 0.f);
  Frames(6);
  EXPECT_FLOAT_EQ(c, 1.f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTheGameIsPaused) {
  int done = 0;
  Sequence s = tweens.CreateSequence();
  s.AppendInterval(0.25f).AppendCallback([&] { ++done; }).SetUnscaledTime();
  Sequence scaled = tweens.CreateSequence();
  scaled.AppendInterval(0.25f).AppendCallback([&] { ++done; });
  // Both sequences add to the same counter, so a final count of 1 means that only the unscaled one
  // ran.
  world.time().timeScale = 0;
  Frames(4);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(scaled.IsActive());
}

TEST_F(SequenceTest, AddingAnUnusableTweenIsAnError) {
  Sequence first = tweens.CreateSequence();
  Sequence second = tweens.CreateSequence();
  Tween shared = tweens.To(nullptr, a, 1.f, 0.25f);
  first.Append(shared);
  Tween gone = tweens.To(nullptr, b, 1.f, 0.25f);
  gone.Kill();
  LogCapture capture;
  // Four refusals, one error each: a tween already in another sequence, a killed one, an empty
  // handle and the sequence itself. The chain goes on after each, and the duration stays 0.
  second.Append(shared).Append(gone).Append(Tween{}).Append(second);
  EXPECT_EQ(capture.Errors(), 4);
  EXPECT_FLOAT_EQ(second.Duration(), 0.f);
}
