/*
 * Drives single tweens through a World in fixed frames and checks the animated values, the
 * callback counts and what the handles report. SetUp installs the manager in the world, so a test
 * makes its tweens, steps frames and compares. A tween made between frames already advances in the
 * next one, while one made during a frame waits for the following frame. Ending is tested by
 * completion, by Kill with and without completing, and by the death of the target, which must stay
 * silent.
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

class TweenTest : public ::testing::Test {
 protected:
  // The default ease is left as it is, so tests that compare exact values part way set Linear
  // themselves or count on OutQuad.
  void SetUp() override { tweens.Install(world); }
  // Frames of 0.25 s: every sum of them is exact.
  void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  Transform& MakeObject(const char* name = "o") { return world.CreateGameObject(name).transform(); }

  // Must stay above the manager: members are destroyed in reverse order, so the manager goes
  // first.
  World world;
  TweenManager tweens;
};

// Serves in two ways: as a plain local whose float is tweened with a null target, and as a
// component that is itself the target and can be destroyed.
struct Holder : Component {
  float value = 0;
};

}  // namespace

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
  Transform& t = MakeObject();
  int completed = 0, killed = 0;
  Tween tw =
      tweens.Move(t, {4, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  EXPECT_TRUE(tw.IsActive());
  EXPECT_TRUE(tw.IsPlaying());
  Frames(1);
  EXPECT_FLOAT_EQ(t.position().x, 1.f);
  Frames(3);
  EXPECT_FLOAT_EQ(t.position().x, 4.f);
  EXPECT_EQ(completed, 1);
  // Completing also ends the tween, so OnKill runs after a normal finish too, not just after Kill.
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(tw.IsActive());
  Frames(2);
  EXPECT_EQ(completed, 1);
  tw.Kill();  // a handle of an ended tween does nothing
  tw.SetEase(Ease::InBack).SetDelay(1);
  EXPECT_EQ(tweens.ActiveTweens(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
  Holder h;
  Tween first = tweens.To(nullptr, h.value, 1.f, 1.f);
  Frames(2);
  // OutQuad at half time: 1 - (1 - 0.5) squared = 0.75.
  EXPECT_FLOAT_EQ(h.value, 0.75f);
  // With half a second left, the first tween would otherwise keep writing the same float as the
  // new one.
  first.Kill();
  tweens.SetDefaultEase(Ease::Linear);
  h.value = 0;
  tweens.To(nullptr, h.value, 1.f, 1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(h.value, 0.25f);
}

namespace {
struct Spawner : Component {
  TweenManager* tweens = nullptr;
  void Update() override {
    // Update runs inside the frame, which is the case under test. The frame check limits it to one
    // tween; without it each later frame would add another.
    if (world().time().frameCount == 1) tweens->LocalMoveX(transform(), 1.f, 1.f).SetEase(Ease::Linear);
  }
};
}  // namespace

TEST_F(TweenTest, TweenMadeDuringAFrameStartsWithTheNextFrame) {
  Transform& t = MakeObject();
  t.gameObject().AddComponent<Spawner>()->tweens = &tweens;
  Frames(1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.25f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
  Holder h;
  Tween tw = tweens.To(nullptr, h.value, 0.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
  // The value was 0 when the tween was made, which is also its end. If the start were read that
  // early, there would be nothing to animate.
  h.value = 4;
  Frames(1);
  EXPECT_FLOAT_EQ(h.value, 4.f);
  EXPECT_TRUE(tw.IsPlaying());
  h.value = 10;  // changed during the delay: the tween starts from here
  Frames(1);     // the delay ends with this frame
  EXPECT_FLOAT_EQ(h.value, 10.f);
  Frames(1);
  // The start is the 10 found when the delay ended: 10 * (1 - 0.25) = 7.5.
  EXPECT_FLOAT_EQ(h.value, 7.5f);
  Frames(3);
  EXPECT_FLOAT_EQ(h.value, 0.f);
  EXPECT_FALSE(tw.IsActive());
}

struct LoopCase {
  const char* name;
  LoopType type;
  std::vector<float> values;  // after each 0.25 s frame, two loops of one second from 0 to 1
};

TEST_F(TweenTest, EachLoopKind) {
  // Frame 4 falls on the loop boundary. Restart already shows 0 there, so it reaches 1 only in the
  // last frame; yoyo shows the turn at 1; incremental goes on from 1 and covers the same distance
  // again, ending at 2.
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.f, 0.25f, 0.5f, 0.75f, 1.f}},
      {"yoyo", LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}},
      {"incremental", LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.f, 1.25f, 1.5f, 1.75f, 2.f}},
  };
  for (const auto& c : cases) {
    Holder h;
    int completed = 0;
    Tween tw = tweens.To(nullptr, h.value, 1.f, 1.f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
      ++completed;
    });
    // The duration counts the loops: 2 * 1 s.
    EXPECT_FLOAT_EQ(tw.Duration(), 2.f) << c.name;
    for (size_t i = 0; i < c.values.size(); ++i) {
      Frames(1);
      EXPECT_FLOAT_EQ(h.value, c.values[i]) << c.name << " frame " << i + 1;
    }
    EXPECT_EQ(completed, 1) << c.name;
    EXPECT_FALSE(tw.IsActive()) << c.name;
  }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
  Holder h;
  int completed = 0;
  Tween tw = tweens.To(nullptr, h.value, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    ++completed;
  });
  // An endless tween has no length, which is reported as -1.
  EXPECT_FLOAT_EQ(tw.Duration(), -1.f);
  Frames(41);  // 10.25 s: twenty legs and half of the next
  // 10.25 / 0.5 = 20.5 legs. Twenty whole legs end back at 0, so the next runs forward and is half
  // way.
  EXPECT_FLOAT_EQ(h.value, 0.5f);
  EXPECT_TRUE(tw.IsPlaying());
  tw.Complete();  // ends where the current (forward) leg ends
  EXPECT_FLOAT_EQ(h.value, 1.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  Transform& t = MakeObject();
  t.SetPosition({1, 3, 5});
  // The end is 3 - 2 = 1 for y and 1 + 1 = 2 for the scale. Both run their full 0.5 s, so the ease
  // does not affect the result.
  tweens.MoveY(t, -2.f, 0.5f).SetRelative();
  tweens.Scale(t, glm::vec3(1, 1, 1), 0.5f).SetRelative();
  Frames(2);
  EXPECT_EQ(t.position(), glm::vec3(1, 1, 5));
  EXPECT_EQ(t.localScale(), glm::vec3(2, 2, 2));
}

TEST_F(TweenTest, AxisTweensOfOneTransformRunTogether) {
  Transform& t = MakeObject();
  // Each tween may write only its own axis; one that wrote the whole position would undo the
  // others. After 0.25 s, x is 2 * 0.25 = 0.5, y is 4 * 0.5 = 2, and z has ended exactly at -1
  // despite the overshooting ease.
  tweens.MoveX(t, 2.f, 1.f).SetEase(Ease::Linear);
  tweens.MoveY(t, 4.f, 0.5f).SetEase(Ease::Linear);
  tweens.MoveZ(t, -1.f, 0.25f).SetEase(Ease::InBack);
  Frames(1);
  EXPECT_FLOAT_EQ(t.position().x, 0.5f);
  EXPECT_FLOAT_EQ(t.position().y, 2.f);
  EXPECT_FLOAT_EQ(t.position().z, -1.f);
  Frames(3);
  EXPECT_EQ(t.position(), glm::vec3(2, 4, -1));
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTheGameIsPaused) {
  Holder scaled, unscaled;
  Tween a = tweens.To(nullptr, scaled.value, 1.f, 0.5f);
  Tween b = tweens.To(nullptr, unscaled.value, 1.f, 0.5f).SetUnscaledTime();
  world.time().timeScale = 0;
  Frames(4);
  EXPECT_FLOAT_EQ(scaled.value, 0.f);
  // A time scale of 0 stalls the tween but does not pause it, so it still counts as playing.
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_FLOAT_EQ(unscaled.value, 1.f);
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  Holder a, b;
  int completedA = 0, completedB = 0, killedA = 0;
  Tween ta = tweens.To(nullptr, a.value, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completedA; }).OnKill([&] {
    ++killedA;
  });
  Tween tb = tweens.To(nullptr, b.value, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completedB; });
  Frames(1);
  // A plain Kill leaves the value where it is and runs OnKill but not OnComplete. Kill(true) below
  // first jumps to the end value and runs OnComplete.
  ta.Kill();
  tb.Kill(true);
  EXPECT_FLOAT_EQ(a.value, 0.25f);
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(killedA, 1);
  EXPECT_FLOAT_EQ(b.value, 1.f);
  EXPECT_EQ(completedB, 1);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  Frames(2);
  EXPECT_FLOAT_EQ(a.value, 0.25f);
  EXPECT_EQ(killedA, 1);
}

TEST_F(TweenTest, PauseAndPlay) {
  Holder h;
  Tween tw = tweens.To(nullptr, h.value, 1.f, 1.f).SetEase(Ease::Linear);
  Frames(1);
  tw.Pause();
  // A paused tween keeps its place, so it is active but not playing.
  EXPECT_TRUE(tw.IsActive());
  EXPECT_FALSE(tw.IsPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(h.value, 0.25f);
  tw.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(h.value, 0.5f);
  // Two frames of 0.25 s played; the two paused frames do not count.
  EXPECT_FLOAT_EQ(tw.Elapsed(), 0.5f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallbacks) {
  auto& deferred = world.CreateGameObject("deferred");
  auto& freed = world.CreateGameObject("freed");
  auto* holder = world.CreateGameObject("holder").AddComponent<Holder>();
  int callbacks = 0;
  Tween a =
      tweens.Move(deferred.transform(), {1, 1, 1}, 1.f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Tween b = tweens.Scale(freed.transform(), 2.f, 1.f).OnUpdate([&] { ++callbacks; });
  // The setter reaches into the component: it must never run once the component is gone.
  Tween c = tweens
                .To(
                    holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.f, 1.f)
                .OnKill([&] { ++callbacks; });
  Frames(1);
  EXPECT_EQ(callbacks, 1);  // b's update
  callbacks = 0;
  // Three ways for a target to die: an object queued for the end of the frame, an object freed at
  // once, and a single component queued. None may run a callback.
  world.Destroy(deferred);
  world.DestroyImmediate(freed);
  world.Destroy(*holder);
  Frames(1);  // the world frees `deferred` and `holder` at the end of this frame
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(c.IsActive());
  Frames(4);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tweens.ActiveTweens(), 0);
}

TEST_F(TweenTest, KillTweensOfOneTarget) {
  Transform& a = MakeObject("a");
  Transform& b = MakeObject("b");
  Holder h;
  Tween m = tweens.Move(a, {1, 0, 0}, 1.f);
  Tween s = tweens.Scale(a, 2.f, 1.f);
  // The float belongs to no object, but the tween names the game object as its target.
  // KillTweensOf is given the transform and must still find it, so both count as one target.
  Tween v = tweens.To(&a.gameObject(), h.value, 1.f, 1.f);
  Tween other = tweens.Move(b, {1, 0, 0}, 1.f);
  EXPECT_TRUE(tweens.IsTweening(a.gameObject()));
  tweens.KillTweensOf(a);
  EXPECT_FALSE(m.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(v.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_FALSE(tweens.IsTweening(a.gameObject()));
  // With true the tween jumps to its end, so b is in place without another frame.
  tweens.KillTweensOf(b.gameObject(), true);
  EXPECT_EQ(b.position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrMakeNewOnes) {
  Holder h;
  // Declared before the tween is made, because the callback captures it by reference and needs the
  // handle assigned below.
  Tween self;
  int later = 0;
  self = tweens.To(nullptr, h.value, 1.f, 1.f).OnUpdate([&] {
    self.Kill();
    // Made during frame 1, so it starts with frame 2, and its 0.25 s is over in that one frame.
    tweens.To(nullptr, h.value, 5.f, 0.25f).OnComplete([&] { ++later; });
  });
  Frames(1);
  EXPECT_FALSE(self.IsActive());
  Frames(1);
  EXPECT_EQ(later, 1);
  EXPECT_FLOAT_EQ(h.value, 5.f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
  Transform& shortWay = MakeObject("short");
  Transform& spin = MakeObject("spin");
  Transform& toQuat = MakeObject("quat");
  // From 0 to 270 degrees the short way is -90, so half time is at -45.
  tweens.Rotate(shortWay, glm::vec3(0, 270, 0), 1.f).SetEase(Ease::Linear);
  tweens.LocalRotate(spin, glm::vec3(0, 720, 0), 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  const glm::quat target = EulerToQuat({30, 60, 0});
  tweens.Rotate(toQuat, target, 1.f);
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  auto same = [](const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
  Frames(2);
  EXPECT_TRUE(same(shortWay.rotation(), EulerToQuat({0, -45, 0})));
  EXPECT_TRUE(same(spin.localRotation(), EulerToQuat({0, 0, 0})));  // 360 degrees: one full turn done
  Frames(1);
  // 0.75 * 720 = 540 degrees, which is 180. This check proves the spin: a tween taking the short
  // way would have stood still and still passed the one at half time.
  EXPECT_TRUE(same(spin.localRotation(), EulerToQuat({0, 180, 0})));
  Frames(1);
  EXPECT_TRUE(same(shortWay.rotation(), EulerToQuat({0, 270, 0})));
  EXPECT_TRUE(same(toQuat.rotation(), target));
}

TEST_F(TweenTest, PunchScaleShakesAndSettlesBack) {
  Transform& t = MakeObject();
  t.SetLocalScale(glm::vec3(2));
  tweens.PunchScale(t, glm::vec3(1), 1.f, 3, 0.5f);
  float largest = 0;
  // Seven frames stop at 0.875 s, just before the end, to record the largest swing. The eighth
  // must restore the scale exactly.
  for (int i = 0; i < 7; ++i) {
    world.Frame(0.125f);
    largest = std::max(largest, std::abs(t.localScale().x - 2));
  }
  EXPECT_GT(largest, 0.1f);
  world.Frame(0.125f);
  EXPECT_EQ(t.localScale(), glm::vec3(2));
}

TEST_F(TweenTest, BeyondCapacityThePoolGrowsAndWarnsOnce) {
  // Six tweens and three sequences exceed both limits, and the pool grows more than once, yet one
  // warning is expected.
  tweens.SetCapacity(2, 1);
  LogCapture capture;
  // Sized up front, because the tweens write to these floats and a reallocation would leave them
  // pointing at freed memory.
  std::vector<Holder> values(6);
  for (auto& h : values) tweens.To(nullptr, h.value, 1.f, 0.25f);
  for (int i = 0; i < 3; ++i) tweens.CreateSequence().AppendInterval(0.25f);
  EXPECT_EQ(tweens.ActiveTweens(), 6);
  EXPECT_EQ(tweens.ActiveSequences(), 3);
  EXPECT_GE(tweens.TweenCapacity(), 6);
  const std::string& text = capture.Text();
  size_t warnings = 0;
  for (size_t at = text.find("TweenManager ->"); at != std::string::npos; at = text.find("TweenManager ->", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 1u);
  EXPECT_EQ(capture.Errors(), 0);
  Frames(1);
  for (auto& h : values) EXPECT_FLOAT_EQ(h.value, 1.f);
  EXPECT_EQ(tweens.ActiveTweens(), 0);
}

TEST_F(TweenTest, HandlesOutliveTheManager) {
  Tween kept;
  {
    // Destroyed at the end of the block with its tween unfinished. The handle outside must then
    // report inactive and ignore Kill.
    TweenManager local;
    Holder h;
    kept = local.To(nullptr, h.value, 1.f, 1.f).OnComplete([&kept] { kept.Kill(); });
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Kill();
}

TEST_F(TweenTest, PathPassesThroughItsWaypointsAtAnEvenSpeed) {
  Transform& t = MakeObject();
  tweens.Path(t, {{0, 0, 2}, {2, 0, 2}, {2, 0, 0}}, 1.f).SetEase(Ease::Linear);
  std::vector<glm::vec3> points{t.position()};
  for (int i = 0; i < 40; ++i) {
    // 40 steps of 1/40 s make up the whole second, but not exactly in floating point, so the end
    // is compared with a tolerance.
    world.Frame(1.f / 40);
    points.push_back(t.position());
  }
  float nearest = 1e9f, shortest = 1e9f, longest = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    nearest = std::min(nearest, glm::length(points[i] - glm::vec3(2, 0, 2)));
    const float step = glm::length(points[i] - points[i - 1]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_LT(nearest, 0.05f);
  // With a linear ease, an even speed means steps of nearly equal length; 10 percent is allowed.
  // Giving each stretch between waypoints equal time regardless of its length could break this.
  EXPECT_LT(longest, shortest * 1.1f);
  EXPECT_NEAR(glm::length(t.position() - glm::vec3(2, 0, 0)), 0.f, 1e-4f);
}
