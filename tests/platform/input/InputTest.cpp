/*
 * Checks how Input turns raw presses, moves and releases into one phase per finger per frame, how
 * multi-touch filtering works, and how Input runs inside a World. A scripted source queues the
 * events, and the following Update makes them visible as touches. The tests therefore send events
 * first, advance a frame, then read the phase. An ended or canceled touch is reported for one
 * frame and is gone in the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"

namespace platform::input {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void Frame() {
    // Time advances before the update, so successive updates get strictly rising times.
    time_ += 1.0 / 60.0;
    input.Update(time_);
  }
  Touch Only() {
    // EXPECT is used because ASSERT cannot appear in a function that returns a value; the default
    // Touch below avoids reading an empty optional when the check fails.
    EXPECT_EQ(input.touchCount(), 1);
    return input.touchCount() > 0 ? *input.GetTouch(0) : Touch{};
  }

  Input input;
  ScriptedTouchSource touches{input};
  double time_ = 0;
};

TEST_F(InputTest, PhasesFollowFrames) {
  touches.Press({100, 200});
  Frame();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, glm::vec2(100, 200));
  EXPECT_EQ(t.deltaPosition, glm::vec2(0, 0));

  Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);

  touches.MoveTo({110, 190});
  touches.MoveTo({130, 180});  // several moves in a frame make one Moved
  Frame();
  t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, glm::vec2(130, 180));
  // The delta runs from the last reported position, (130 - 100, 180 - 200), and skips the point in
  // between, while startPosition stays where the finger landed.
  EXPECT_EQ(t.deltaPosition, glm::vec2(30, -20));
  EXPECT_EQ(t.startPosition, glm::vec2(100, 200));

  touches.MoveTo({130, 180});  // a move to the same place is no movement
  Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);

  touches.MoveTo({140, 180});
  touches.Release();
  Frame();
  t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  // The move made in the frame of the release is not lost: it is reported with the end.
  EXPECT_EQ(t.position, glm::vec2(140, 180));
  EXPECT_EQ(t.deltaPosition, glm::vec2(10, 0));

  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillBeginsThenEnds) {
  touches.Press({10, 10});
  touches.MoveTo({50, 10});
  touches.Release();
  // A frame holds one phase per finger, so the move and the release wait for the next frame, where
  // the end appears at the last position.
  Frame();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, glm::vec2(10, 10));  // where it landed
  Frame();
  t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.position, glm::vec2(50, 10));
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, LandingAgainInTheFrameOfTheLiftWaitsForTheEnd) {
  touches.Press({10, 10});
  Frame();
  touches.Release();
  // The same finger lands again before the frame has reported its lift. The new press is kept back
  // so that the end of the old touch is not skipped.
  touches.Press({300, 300});
  Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
  Frame();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, glm::vec2(300, 300));
}

TEST_F(InputTest, CanceledForOneFrame) {
  touches.Press({10, 10});
  Frame();
  touches.Cancel();
  Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MultiTouchOnReportsFingersInLandingOrder) {
  // The second argument is the finger id. Finger 3 landed first, so it comes before finger 1.
  touches.Press({10, 10}, 3);
  Frame();
  touches.Press({20, 20}, 1);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0)->fingerId, 3);
  EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1)->fingerId, 1);
  EXPECT_EQ(input.GetTouch(1)->phase, TouchPhase::Began);
}

TEST_F(InputTest, MultiTouchOffIgnoresLaterFingersUntilTheyLift) {
  input.SetMultiTouchEnabled(false);
  touches.Press({10, 10}, 0);
  Frame();
  touches.Press({20, 20}, 1);
  Frame();
  EXPECT_EQ(Only().fingerId, 0);

  // The second finger stays ignored after the first lifts...
  touches.Release(0);
  // The first frame reports the end of finger 0, the second removes it.
  Frame();
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
  // Finger 1 is still down, and a move alone must not turn it into a touch.
  touches.MoveTo({25, 25}, 1);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
  // ...and counts again once it lands anew.
  touches.Release(1);
  Frame();
  touches.Press({30, 30}, 1);
  Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Began);
}

TEST_F(InputTest, SwitchingMultiTouchOffKeepsOnlyTheFirstFinger) {
  touches.Press({10, 10}, 0);
  touches.Press({20, 20}, 1);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  input.SetMultiTouchEnabled(false);
  // The extra finger is dropped by the call itself, without waiting for an update.
  EXPECT_EQ(input.touchCount(), 1);
  touches.MoveTo({40, 40}, 1);
  Frame();
  const Touch t = Only();
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndReturnsNone) {
  core::LogCapture log;
  EXPECT_FALSE(input.GetTouch(0).has_value());
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(InputTest, TimedStepsRunInRealTime) {
  // Delays count from the previous step: the press falls due at 1.1, the move at 1.2 and the
  // release, with no delay, also at 1.2.
  touches.QueuePress(0.1f, {0, 0});
  touches.QueueMoveTo(0.1f, {50, 0});
  touches.QueueRelease(0.f);
  input.Update(1.0);  // the clock starts here
  EXPECT_EQ(input.touchCount(), 0);
  input.Update(1.1);
  EXPECT_EQ(Only().phase, TouchPhase::Began);
  input.Update(1.15);
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);
  // Move and release are due together: the move is reported with the end.
  input.Update(1.2);
  const Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.position, glm::vec2(50, 0));
  EXPECT_FALSE(touches.HasPendingSteps());
}

TEST_F(InputTest, DragStepsGiveMovesThenEnd) {
  // Five moves over 0.5 seconds come 0.1 apart. The press shows at 0, four moves at 0.1 to 0.4,
  // and the fifth shares its frame with the release, so it shows as Ended.
  touches.QueueDrag(0.f, {0, 0}, {100, 0}, 0.5f, 5);
  std::vector<TouchPhase> phases;
  for (double t = 0; t < 1.0; t += 0.1) {
    input.Update(t);
    // Frames without a touch add nothing, so the list ends with the last phase.
    if (input.touchCount() > 0) phases.push_back(input.GetTouch(0)->phase);
  }
  const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                         TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended};
  EXPECT_EQ(phases, expected);
}

// A component that records what it sees in Update, to check that the installed input is
// current during the frame that follows the events.
TEST(InputInWorld, InstalledUpdateRunsBeforeComponentsEachFrame) {
  core::World world;
  Input input;
  // From here world.Frame drives the input, and the test never calls input.Update itself.
  input.Install(world);
  ASSERT_EQ(world.Facility<Input>(), &input);
  ScriptedTouchSource touches(input);

  struct Reader : core::Component {
    std::vector<TouchPhase> seen;
    void Update() override {
      // A local struct cannot capture the test's variables, so the component finds the input
      // through its world, where the lookup gives null if none is installed.
      if (auto* in = world().Facility<Input>(); in && in->touchCount() > 0) seen.push_back(in->GetTouch(0)->phase);
    }
  };
  auto* reader = world.CreateGameObject("reader").AddComponent<Reader>();
  touches.Press({1, 1});
  world.Frame(1 / 60.f);
  touches.Release();
  world.Frame(1 / 60.f);
  // The touch has ended, so this frame must add no entry.
  world.Frame(1 / 60.f);
  EXPECT_EQ(reader->seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));

  input.Uninstall();
  EXPECT_EQ(world.Facility<Input>(), nullptr);
}

}  // namespace
}  // namespace platform::input
