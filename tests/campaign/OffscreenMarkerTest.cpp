#include <gtest/gtest.h>

#include "campaign/OffscreenMarker.h"

namespace campaign {
namespace {

// A 720x1280 phone with the default margins: left 46.8, right 673.2, top 1239.04, bottom
// 83.2 + 70 for the banner.
OffscreenMarker::Limits PhoneLimits() {
  return OffscreenMarker::CalcScreenLimits({720.f, 1280.f}, OffscreenMarker::Margins{}, false);
}

TEST(OffscreenMarker, ScreenLimitsKeepTheMarginsAndTheBannerBand) {
  const auto l = PhoneLimits();
  EXPECT_NEAR(l.left, 46.8f, 1e-3f);
  EXPECT_NEAR(l.right, 673.2f, 1e-3f);
  EXPECT_NEAR(l.top, 1239.04f, 1e-3f);
  EXPECT_NEAR(l.bottom, 153.2f, 1e-3f);
  EXPECT_NEAR(OffscreenMarker::CalcScreenLimits({720.f, 1280.f}, {}, true).bottom, 193.2f, 1e-3f);
}

struct EdgeCase {
  const char* name;
  glm::vec3 target;
  glm::vec2 expected;
  float angle;
};

TEST(OffscreenMarker, AnOffScreenTargetIsClampedToTheEdgeItLiesBeyond) {
  const auto l = PhoneLimits();
  const glm::vec3 origin(360.f, 640.f, 10.f);
  const EdgeCase cases[] = {
      {"right", {1000.f, 640.f, 10.f}, {l.right, 640.f}, 0.f},
      {"left", {-300.f, 640.f, 10.f}, {l.left, 640.f}, 180.f},
      {"top", {360.f, 1500.f, 10.f}, {360.f, l.top}, 90.f},
      {"below, past the banner band", {360.f, 20.f, 10.f}, {360.f, l.bottom}, -90.f},
      {"corner", {900.f, 1600.f, 10.f}, {l.right, l.top}, 60.642f},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = OffscreenMarker::Place(origin, c.target, l);
    EXPECT_TRUE(p.show);
    EXPECT_NEAR(p.position.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.position.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(p.angleDegrees, c.angle, 0.01f);
  }
}

TEST(OffscreenMarker, ATargetInsideTheMarginsHidesTheMarker) {
  const auto l = PhoneLimits();
  EXPECT_FALSE(OffscreenMarker::Place({360, 640, 10}, {500, 900, 10}, l).show);
  EXPECT_FALSE(OffscreenMarker::Place({360, 640, 10}, {l.left, l.bottom, 10}, l).show) << "exactly on the limit";
  EXPECT_TRUE(OffscreenMarker::Place({360, 640, 10}, {360, 100, 10}, l).show) << "behind the banner band";
}

TEST(OffscreenMarker, ATargetBehindTheCameraPointsTheRightWayFromTheEdge) {
  const auto l = PhoneLimits();
  const glm::vec2 centre((l.left + l.right) / 2, (l.bottom + l.top) / 2);
  // Behind the camera and to its right: the projection comes out mirrored, on the left and
  // even inside the screen. The marker must still sit on the right, not hide.
  const glm::vec3 origin(centre.x, centre.y, 10.f);
  const auto right = OffscreenMarker::Place(origin, {centre.x - 300.f, centre.y, -5.f}, l);
  EXPECT_TRUE(right.show);
  EXPECT_NEAR(right.position.x, l.right, 1e-3f);
  EXPECT_NEAR(right.position.y, centre.y, 1e-3f);
  EXPECT_NEAR(right.angleDegrees, 0.f, 1e-3f);
  // Straight behind, mirrored exactly onto the centre: it goes to the bottom edge.
  const auto behind = OffscreenMarker::Place({360, 640, 10}, {centre.x, centre.y, -5.f}, l);
  EXPECT_TRUE(behind.show);
  EXPECT_NEAR(behind.position.y, l.bottom, 1e-3f);
  EXPECT_GE(behind.position.x, l.left);
  EXPECT_LE(behind.position.x, l.right);
}

}  // namespace
}  // namespace campaign
