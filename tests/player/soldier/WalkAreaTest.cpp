/*
 * Checks how a walk area turns a wanted velocity into one that keeps a walker on a set of floor
 * rectangles. Each case gives a position, a velocity and a step length to Keep and compares the
 * velocity it returns; the area holds no walker state, so one instance serves the whole table.
 */
#include "player/soldier/WalkArea.h"

#include <gtest/gtest.h>

namespace {

// Two floors as the main scene lays them out: 30 wide and 38 long, 40 apart along z (a 2 m
// gap between them), then a wider one.
player::WalkArea TwoFloors() {
  player::WalkArea area;
  // Widens each floor by 1 on every side, so x may reach 16 on the first one. It also closes the
  // gap: 19 + 1 meets 21 - 1 at z = 20.
  area.allowance = 1.f;
  area.Add({-15, -19}, {15, 19});
  area.Add({-17, 21}, {17, 59});
  return area;
}

TEST(WalkArea, StepsThatWouldLeaveTheFloorsSlideAlongTheirEdge) {
  const player::WalkArea area = TwoFloors();
  const float dt = 0.1f;
  const struct {
    const char* what;
    glm::vec3 at, velocity;
    glm::vec3 expected;
  } cases[] = {
      {"well inside", {0, 0, 0}, {6, 0, 0}, {6, 0, 0}},
      {"up to the edge and its allowance", {15.4f, 0, 0}, {6, 0, 0}, {6, 0, 0}},
      {"past the side: stops at the edge", {15.8f, 0, 0}, {6, 0, 0}, {2, 0, 0}},
      {"at the edge heading out", {16, 0, 3}, {6, 0, 0}, {0, 0, 0}},
      {"diagonally out: keeps sliding along it", {16, 0, 3}, {6, 0, 6}, {0, 0, 6}},
      {"off the far end of the home floor", {0, 0, -20}, {0, 0, -6}, {0, 0, 0}},
      {"over the gap to the next state's floor", {0, 0, 19.5f}, {0, 0, 6}, {0, 0, 6}},
      {"beside the narrower floor, where the wider one begins", {16.5f, 0, 19.9f}, {0, 0, 6}, {0, 0, 6}},
      {"pushed out: walks back in", {20, 0, 0}, {0, 0, 0}, {-6, 0, 0}},
      {"pushed out and walking further out: back in all the same", {20, 0, 0}, {6, 0, 0}, {-6, 0, 0}},
      {"the fall is left alone", {16, 0, 0}, {6, -9.8f, 0}, {0, -9.8f, 0}},
  };
  // At x = 15.8 a full step would end at 16.4; only 0.2 is left to 16, and 0.2 / 0.1 gives 2. From
  // x = 20 the way back is walked at 6, not covered in one step.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 v = area.Keep(c.at, c.velocity, dt);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
  }
}

TEST(WalkArea, WithoutFloorsNothingIsHeld) {
  player::WalkArea area;
  EXPECT_EQ(area.Keep({500, 0, 500}, {6, 0, 6}, 0.1f), glm::vec3(6, 0, 6));
}

}  // namespace
