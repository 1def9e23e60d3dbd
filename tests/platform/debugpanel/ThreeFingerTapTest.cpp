#include "platform/debugpanel/ThreeFingerTap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::debugpanel::ThreeFingerTap;

// A finger landing (down) or lifting at a time; `fires` is the number of toggles expected
// over the whole sequence.
struct Event {
  bool down;
  int finger;
  double time;
};
struct Case {
  std::string name;
  std::vector<Event> events;
  int fires;
};

class ThreeFingerTapCases : public ::testing::TestWithParam<Case> {};

TEST_P(ThreeFingerTapCases, TogglesAsExpected) {
  ThreeFingerTap tap;
  int fires = 0;
  for (const Event& e : GetParam().events) {
    if (e.down)
      fires += tap.FingerDown(e.finger, e.time) ? 1 : 0;
    else
      tap.FingerUp(e.finger);
  }
  EXPECT_EQ(fires, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ThreeFingerTapCases,
    ::testing::Values(
        Case{"ThreeTogether", {{true, 1, 0}, {true, 2, 0.05}, {true, 3, 0.1}}, 1},
        Case{"ThreeWithinTheSpread", {{true, 1, 0}, {true, 2, 0.2}, {true, 3, 0.34}}, 1},
        Case{"TheThirdTooLate", {{true, 1, 0}, {true, 2, 0.1}, {true, 3, 0.5}}, 0},
        Case{"TwoFingersOnly", {{true, 1, 0}, {true, 2, 0.05}, {false, 2, 0.1}, {false, 1, 0.1}}, 0},
        // The soldier's finger rests on the screen; two more join it long after.
        Case{"OneHeldThenTwoLate", {{true, 1, 0}, {true, 2, 5.0}, {true, 3, 5.1}}, 0},
        Case{"AFourthFingerDoesNotToggleBack", {{true, 1, 0}, {true, 2, 0}, {true, 3, 0}, {true, 4, 0.1}}, 1},
        Case{"AgainOnlyAfterAllLift",
             {{true, 1, 0},
              {true, 2, 0},
              {true, 3, 0},
              {false, 3, 0.2},
              {true, 3, 0.3},
              {false, 1, 1},
              {false, 2, 1},
              {false, 3, 1},
              {true, 1, 2},
              {true, 2, 2},
              {true, 3, 2}},
             2},
        // One finger reported down twice (a lost lift) is still one finger.
        Case{"OneFingerTwiceIsNotTwo", {{true, 1, 0}, {true, 1, 0.05}, {true, 2, 0.1}}, 0},
        Case{"QuickTapsOfThreeLiftingBetween",
             {{true, 1, 0}, {false, 1, 0.05}, {true, 2, 0.1}, {false, 2, 0.15}, {true, 3, 0.2}},
             0}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
