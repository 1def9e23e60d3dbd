// The weak pilot's late look: he decides on what the screen showed a while ago, knowing only
// where his own soldier is now.
#include "autopilot/PictureDelay.h"

#include <gtest/gtest.h>

namespace autopilot {
namespace {

// A picture of one frame: an enemy that marches along z, the soldier along x.
ScenePicture At(float t) {
  ScenePicture p;
  p.valid = true;
  p.soldier = {t, 0};
  p.enemies = {{{0, 10 * t}, true, true}};
  return p;
}

TEST(PictureDelay, DecidesOnWhatTheScreenShowedADelayAgo) {
  PictureDelay delay(0.5f);
  const struct {
    float time;
    bool valid;
    float enemyFrom;  // the time of the picture he sees
  } frames[] = {
      {0.f, false, 0},   {0.25f, false, 0},  // nothing old enough yet: he stands and looks
      {0.5f, true, 0.f}, {0.75f, true, 0.25f},
      {1.f, true, 0.5f}, {0.1f, false, 0},  // the clock went back (a reload): he looks afresh
      {0.35f, false, 0}, {0.6f, true, 0.1f},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.time);
    const ScenePicture& seen = delay.Seen(f.time, At(f.time));
    ASSERT_EQ(seen.valid, f.valid);
    if (!f.valid) continue;
    ASSERT_EQ(seen.enemies.size(), 1u);
    EXPECT_FLOAT_EQ(seen.enemies[0].position.y, 10 * f.enemyFrom) << "the enemy where it was";
    EXPECT_FLOAT_EQ(seen.soldier.x, f.time) << "his soldier where he is";
  }
}

TEST(PictureDelay, WithoutADelayThePictureIsTheCurrentOne) {
  PictureDelay none;
  const ScenePicture now = At(3);
  EXPECT_EQ(&none.Seen(3, now), &now);
}

}  // namespace
}  // namespace autopilot
