// When a walk counts as stalled: steady progress never does, standing in place does after the
// patience, and small shuffles that never get closer by the set progress do too.
#include <gtest/gtest.h>

#include "autopilot/StuckWatch.h"

namespace autopilot {
namespace {

TEST(StuckWatch, StallsOnlyWithoutProgressForThePatience) {
  struct Case {
    const char* name;
    float (*distanceAt)(float t);
    bool stalls;
    float firstStallAfter;  // seconds, when it stalls
  };
  const Case cases[] = {
      {"walking in", [](float t) { return 20.f - 5.f * t; }, false, 0},
      {"blocked", [](float) { return 8.f; }, true, 2.5f},
      {"shuffling on the spot", [](float t) { return 8.f - 0.1f * static_cast<float>(static_cast<int>(t * 10) % 3); },
       true, 2.5f},
      {"blocked after some progress", [](float t) { return t < 1 ? 10.f - 4.f * t : 6.f; }, true, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StuckWatch watch;
    watch.Reset(0, c.distanceAt(0));
    float stalledAt = -1;
    for (int frame = 1; frame <= 240 && stalledAt < 0; ++frame) {
      const float t = static_cast<float>(frame) / 60;
      if (watch.Update(t, c.distanceAt(t))) stalledAt = t;
    }
    EXPECT_EQ(stalledAt >= 0, c.stalls);
    if (c.stalls) {
      EXPECT_NEAR(stalledAt, c.firstStallAfter, 0.1f);
    }
  }
}

}  // namespace
}  // namespace autopilot
