/*
 * Drives a trail on a moving object with fixed frames and reads back the points it holds. The
 * fixture sets a short time window and a width that tapers from 1 to 0, and its helper moves the
 * object before each frame so the frame records the new place. The tests then check ageing,
 * fading, clearing and standing still.
 */
#include <gtest/gtest.h>

#include "platform/anim/TrailLine.h"
#include "platform/core/World.h"

using namespace platform;
using anim::TrailLine;

namespace {

struct TrailFixture : ::testing::Test {
  core::World world;
  TrailLine* trail = nullptr;
  void SetUp() override {
    auto& bullet = world.CreateGameObject("bullet");
    trail = bullet.AddComponent<TrailLine>();
    // The window lies between two multiples of the 0.1 s frame, so rounding in summed frame times
    // can't decide whether a point survives.
    trail->timeWindow = 0.35f;
    trail->minVertexDistance = 0.f;
    trail->startWidth = 1.f;
    trail->endWidth = 0.f;
  }
  // Moves one unit along x per 0.1 s frame.
  void Fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      trail->transform().Translate({1, 0, 0});
      world.Frame(0.1f);
    }
  }
};

}  // namespace

TEST_F(TrailFixture, KeepsOnlyItsTimeWindowOldestFirst) {
  Fly(10);
  const auto& points = trail->points();
  ASSERT_EQ(points.size(), 4u);  // ages 0.3, 0.2, 0.1, 0
  EXPECT_NEAR(points.front().position.x, 7.f, 1e-4f);
  EXPECT_NEAR(points.back().position.x, 10.f, 1e-4f);
  EXPECT_NEAR(points.back().width, 1.f, 1e-4f);
  EXPECT_LT(points.front().width, points[1].width);
  EXPECT_NEAR(points.front().width, 1.f - 0.3f / 0.35f, 0.01f);
  EXPECT_LT(points.front().color.a, points.back().color.a);
}

TEST_F(TrailFixture, EmittingOffLetsItFadeAndClearEmpties) {
  Fly(5);
  trail->emitting = false;
  Fly(2);
  // After five frames the points at x = 2 to 5 are held; two frames later they are 0.5, 0.4, 0.3
  // and 0.2 s old, so x = 4 and 5 remain.
  EXPECT_EQ(trail->points().size(), 2u);
  EXPECT_NEAR(trail->points().back().position.x, 5.f, 1e-4f);
  Fly(3);
  EXPECT_TRUE(trail->points().empty());
  trail->emitting = true;
  Fly(3);
  trail->Clear();
  EXPECT_TRUE(trail->points().empty());
  Fly(1);
  EXPECT_EQ(trail->points().size(), 1u);  // starts again from where it is
}

TEST_F(TrailFixture, StandingStillAddsNoPoints) {
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 3; ++i) world.Frame(0.1f);
  EXPECT_EQ(trail->points().size(), 1u);
}
