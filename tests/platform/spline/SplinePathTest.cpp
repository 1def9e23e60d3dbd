/*
 * Checks that a path measures percent by distance along itself, for straight and curved, open and
 * closed paths. The tests build a path on an object in a small world, then compare its lengths,
 * positions and projections with values worked out by hand from simple shapes. Points are given in
 * the object's space, while results and projected points are in world space, so the object's
 * position and scale take part in the expected numbers. Degenerate paths with no point or a single
 * one are covered last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/spline/SplinePath.h"

using namespace platform;
using spline::SplinePath;

namespace {

constexpr float kPi = 3.14159265f;

// Points at equal angles in the xz plane, starting at (radius, 0, 0) and turning towards +z. The
// first point is not repeated at the end, so the path must be closed to complete the ring: with 12
// points they are 30 degrees apart, and the last is at 330.
std::vector<glm::vec3> Circle(int count, float radius) {
  std::vector<glm::vec3> out;
  for (int i = 0; i < count; ++i) {
    const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(count);
    out.push_back({radius * std::cos(a), 0.f, radius * std::sin(a)});
  }
  return out;
}

struct PathFixture : ::testing::Test {
  core::World world;
  // The points are relative to the object, which stands at the given position. The object belongs
  // to the fixture's world, so the returned pointer is good for the length of the test and is not
  // to be deleted.
  SplinePath* Make(std::vector<glm::vec3> points, SplinePath::Type type, bool closed, glm::vec3 at = {}) {
    auto& o = world.CreateGameObject("path");
    o.transform().SetPosition(at);
    auto* p = o.AddComponent<SplinePath>();
    p->SetPoints(std::move(points));
    p->SetType(type);
    p->SetClosed(closed);
    return p;
  }
};

// Equal steps of percent must be equal steps of distance along the path.
void ExpectEvenSteps(const SplinePath& p, float tolerance) {
  constexpr int kSteps = 50;
  const float expected = p.length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    // This is the straight distance between two samples, slightly less than the arc on a curve, so
    // the tolerance must allow for it. On a circle of radius 10, a step is 1.2566 along the arc
    // and 1.2558 straight, a difference of under 0.1 percent.
    const float step =
        glm::length(p.EvaluatePosition((i + 1) / double(kSteps)) - p.EvaluatePosition(i / double(kSteps)));
    EXPECT_NEAR(step, expected, expected * tolerance) << "step " << i;
  }
}

}  // namespace

TEST_F(PathFixture, StraightPathsHaveExactLengthAndEvenPercentsForBothTypes) {
  // Unevenly spaced points: a naive per-segment parameter would crowd the short segment.
  for (auto type : {SplinePath::Type::Linear, SplinePath::Type::CatmullRom}) {
    auto* p = Make({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, type, false, {0, 0, 5});
    EXPECT_NEAR(p->length(), 10.f, 1e-3f);
    ExpectEvenSteps(*p, 0.01f);
    // The segments are 1 and 9 long, so half the distance is x = 5. If each segment took half of
    // the percent range, 0.5 would give the middle point, x = 1.
    EXPECT_NEAR(p->EvaluatePosition(0.5).x, 5.f, 0.02f);
    EXPECT_NEAR(p->EvaluatePosition(0.5).z, 5.f, 1e-4f);  // follows its object
  }
}

TEST_F(PathFixture, ClosedCircleLengthAndEvenSteps) {
  auto* p = Make(Circle(12, 10.f), SplinePath::Type::CatmullRom, true);
  // The tolerance is about 0.31, tight enough to need a real curve: straight lines between the 12
  // points would add up to 62.12 instead of 62.83 and fail.
  EXPECT_NEAR(p->length(), 2.f * kPi * 10.f, 2.f * kPi * 10.f * 0.005f);
  ExpectEvenSteps(*p, 0.02f);
  // Every point of the curve stays close to the circle.
  for (int i = 0; i < 100; ++i) EXPECT_NEAR(glm::length(p->EvaluatePosition(i / 100.0)), 10.f, 0.05f);
  // Percent 1 and 0 are the same point on a closed path.
  EXPECT_LT(glm::length(p->EvaluatePosition(1.0) - p->EvaluatePosition(0.0)), 1e-4f);
}

TEST_F(PathFixture, PositionAndDirectionAtTheEnds) {
  auto* p = Make({{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}, SplinePath::Type::CatmullRom, false);
  const auto start = p->Evaluate(0.0), end = p->Evaluate(1.0);
  EXPECT_LT(glm::length(start.position - glm::vec3(0, 0, 0)), 1e-4f);
  EXPECT_LT(glm::length(end.position - glm::vec3(5, 0, 5)), 1e-4f);
  EXPECT_GT(start.forward.z, 0.9f);
  EXPECT_GT(end.forward.x, 0.9f);
  EXPECT_NEAR(glm::length(p->EvaluateDirection(0.37)), 1.f, 1e-4f);
  // Out-of-range percents clamp on an open path.
  EXPECT_LT(glm::length(p->EvaluatePosition(-0.5) - start.position), 1e-4f);
  EXPECT_LT(glm::length(p->EvaluatePosition(1.5) - end.position), 1e-4f);
}

TEST_F(PathFixture, LengthBetweenPercentsAndTravel) {
  auto* p = Make({{0, 0, 0}, {20, 0, 0}}, SplinePath::Type::Linear, false);
  EXPECT_NEAR(p->CalculateLength(0.25, 0.75), 10.f, 1e-3f);
  // The order of the two percents does not matter: the length does not turn negative.
  EXPECT_NEAR(p->CalculateLength(0.75, 0.25), 10.f, 1e-3f);
  EXPECT_NEAR(p->CalculateLength(), 20.f, 1e-3f);
  // Half of 20 is 10, and 5 further is 15, which is 0.75. Going back 15 from the same place would
  // give -5, so the next check expects the start.
  EXPECT_NEAR(p->Travel(0.5, 5.f), 0.75, 1e-6);
  EXPECT_NEAR(p->Travel(0.5, -15.f), 0.0, 1e-6);  // stops at the start of an open path
  EXPECT_NEAR(p->PercentAtDistance(4.f), 0.2, 1e-6);
  EXPECT_NEAR(p->DistanceAtPercent(0.2), 4.f, 1e-4f);

  auto* ring = Make(Circle(16, 5.f), SplinePath::Type::CatmullRom, true);
  // 0.9 plus 0.2 of the length is 1.1, which becomes 0.1 on the ring.
  EXPECT_NEAR(ring->Travel(0.9, ring->length() * 0.2f), 0.1, 1e-4);  // wraps round a closed path
}

TEST_F(PathFixture, ProjectionFindsNearestPercent) {
  auto* p = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, SplinePath::Type::Linear, false);
  // The nearest point is (4, 0, 0), 4 along a path of 20, so the percent is 0.2; the offsets in y
  // and z do not shift it.
  const auto s = p->Project({4, 3, -2});
  EXPECT_NEAR(s.percent, 0.2, 1e-4);
  EXPECT_LT(glm::length(s.position - glm::vec3(4, 0, 0)), 1e-3f);
  EXPECT_NEAR(p->Project({50, 0, 50}).percent, 1.0, 1e-6);
  EXPECT_NEAR(p->Project({-5, 0, 0}).percent, 0.0, 1e-6);
}

TEST_F(PathFixture, ProjectionAtEndsCornersAndPassesOfAWindingRoad) {
  // A U-turn, 24 m long: out along x, 4 m across, back along x above the first leg.
  auto* p = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 4}, {0, 0, 4}}, SplinePath::Type::Linear, false, {0, 0, 100});
  struct Case {
    glm::vec3 point;
    double percent;
    const char* what;
  };
  // Points are in world space: the object stands at z = 100, so the legs run at z = 100 and 104,
  // joined at x = 10. Expected percents are distance over 24. For (5, 0, 103.5) the last leg is
  // 0.5 away, and its x = 5 lies at 10 + 4 + 5 = 19.
  const Case cases[] = {
      {{-5, 0, 100}, 0.0, "before the start"},
      {{-2, 3, 105}, 1.0, "beyond the end"},
      {{3, 0, 99}, 3.0 / 24, "beside the first leg"},
      {{14, 0, 97}, 10.0 / 24, "outside the first corner"},
      {{11, 0, 106}, 14.0 / 24, "outside the second corner"},
      {{9, 0, 100.5}, 9.0 / 24, "inside the first corner, nearer the first leg"},
      {{9.5, 0, 102.5}, 12.5 / 24, "inside, nearer the crossing leg"},
      {{5, 0, 103.5}, 19.0 / 24, "near the last leg, which the first leg passes before it"},
      {{5, 0, 102}, 5.0 / 24, "as near to both legs: the earlier pass"},
      {{10, 0, 100}, 10.0 / 24, "on a corner"},
  };
  for (const Case& c : cases) {
    const auto s = p->Project(c.point);
    EXPECT_NEAR(s.percent, c.percent, 1e-5) << c.what;
    EXPECT_LT(glm::length(s.position - p->EvaluatePosition(c.percent)), 1e-3f) << c.what;
  }
}

TEST_F(PathFixture, ProjectionOnClosedPathNearTheSeam) {
  // The seam is at angle 0 (point (10, 0, 0)); the path runs towards +z from there.
  auto* p = Make(Circle(12, 10.f), SplinePath::Type::CatmullRom, true);
  // Two percent of a turn, 7.2 degrees, to either side of the seam. The projected points lie 1
  // outside the circle.
  const float a = 0.02f * 2.f * kPi;
  const auto after = p->Project({11.f * std::cos(a), 0.f, 11.f * std::sin(a)});
  const auto before = p->Project({11.f * std::cos(-a), 0.f, 11.f * std::sin(-a)});
  const auto at = p->Project({12.f, 0.f, 0.f});
  EXPECT_NEAR(after.percent, 0.02, 0.002);
  EXPECT_NEAR(before.percent, 0.98, 0.002);
  // The seam is both the start and the end of the ring, so rounding may put the answer on either
  // side of it. The percent must still stay below 1, since 1 and 0 name the same point.
  EXPECT_TRUE(at.percent < 0.002 || at.percent > 0.998);
  EXPECT_GE(at.percent, 0.0);
  EXPECT_LT(at.percent, 1.0);
  // Round trip: projecting a point of the path gives back its percent.
  for (double q : {0.1, 0.33, 0.5, 0.999}) EXPECT_NEAR(p->Project(p->EvaluatePosition(q)).percent, q, 1e-3);
}

TEST_F(PathFixture, MovingTheObjectMovesThePath) {
  auto* p = Make({{0, 0, 0}, {10, 0, 0}}, SplinePath::Type::Linear, false);
  // Evaluating before the move matters: a result kept from here and reused afterwards would fail
  // the checks below.
  EXPECT_NEAR(p->EvaluatePosition(1.0).x, 10.f, 1e-4f);
  p->transform().SetPosition({0, 0, 3});
  p->transform().SetLocalScale({2, 2, 2});
  EXPECT_NEAR(p->length(), 20.f, 1e-3f);
  // The scale applies before the position: the end point (10, 0, 0) becomes (20, 0, 0), then moves
  // to (20, 0, 3).
  EXPECT_LT(glm::length(p->EvaluatePosition(1.0) - glm::vec3(20, 0, 3)), 1e-3f);
}

TEST_F(PathFixture, EmptyAndSinglePointPathsDoNotCrash) {
  core::LogCapture capture;
  auto* empty = Make({}, SplinePath::Type::CatmullRom, false, {1, 2, 3});
  EXPECT_EQ(empty->length(), 0.f);
  // With no points the path stands at its object's position.
  EXPECT_LT(glm::length(empty->EvaluatePosition(0.5) - glm::vec3(1, 2, 3)), 1e-5f);
  EXPECT_EQ(empty->Project({5, 5, 5}).percent, 0.0);
  auto* single = Make({{1, 0, 0}}, SplinePath::Type::CatmullRom, true);
  EXPECT_EQ(single->length(), 0.f);
  EXPECT_LT(glm::length(single->EvaluatePosition(0.7) - glm::vec3(1, 0, 0)), 1e-5f);
  // With no length to travel along, the answer is 0 and not the 0.3 passed in.
  EXPECT_EQ(single->Travel(0.3, 5.f), 0.0);
}
