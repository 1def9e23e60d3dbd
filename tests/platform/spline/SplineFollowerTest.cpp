/*
 * Moves SplineFollower along a short SplinePath in a World stepped by hand, and checks percent,
 * position, facing and end events. The fixture's straight path is 10 units long, so a percent
 * times 10 is the z position. Followers get their path, speed and start before their construction
 * is finished, and Run then advances them by 0.1 s a frame. The cases with listeners rely on an
 * end being reported once for each arrival.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

using namespace platform;
using spline::SplineFollower;
using spline::SplinePath;

namespace {

struct FollowerFixture : ::testing::Test {
  core::World world;
  SplinePath* path = nullptr;

  void SetUp() override {
    auto& o = world.CreateGameObject("road");
    path = o.AddComponent<SplinePath>();
    path->SetType(SplinePath::Type::Linear);
    path->SetPoints({{0, 0, 0}, {0, 0, 10}});  // 10 units along +z
  }
  // FinishConstruction comes last so that the follower starts with its path, speed and start
  // percent already set; the tests expect it in place before the first frame.
  SplineFollower* MakeFollower(double start, float speed) {
    auto& o = world.CreateGameObject("walker", nullptr, nullptr, true);
    auto* f = o.AddComponent<SplineFollower>();
    f->SetPath(path);
    f->speed = speed;
    f->SetStartPercent(start);
    world.FinishConstruction(o);
    return f;
  }
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) world.Frame(dt);
  }
};

}  // namespace

TEST_F(FollowerFixture, MovesAtSpeedFromStartPercentInScaledTime) {
  auto* f = MakeFollower(0.2, 2.f);
  EXPECT_NEAR(f->transform().position().z, 2.f, 1e-4f);  // placed before the first frame
  Run(10);                                               // 1 s at 2 units/s
  EXPECT_NEAR(f->percent(), 0.4, 1e-4);
  EXPECT_NEAR(f->transform().position().z, 4.f, 1e-3f);
  EXPECT_GT(f->transform().forward().z, 0.99f);
  world.time().timeScale = 0.f;
  Run(10);
  EXPECT_NEAR(f->percent(), 0.4, 1e-4);
  world.time().timeScale = 0.5f;
  // 1 s at half time scale is 0.5 s of movement: 2 units/s gives 1 unit, or 0.1 of the path.
  Run(10);
  EXPECT_NEAR(f->percent(), 0.5, 1e-4);
}

TEST_F(FollowerFixture, BackwardsFacesTheWayItGoesAndFollowOffStops) {
  auto* f = MakeFollower(0.5, 1.f);
  f->direction = SplineFollower::Direction::Backward;
  Run(10);
  EXPECT_NEAR(f->percent(), 0.4, 1e-4);
  EXPECT_LT(f->transform().forward().z, -0.99f);
  f->follow = false;
  Run(10);
  EXPECT_NEAR(f->percent(), 0.4, 1e-4);
  // SetPercent places the follower at once, even with follow off and without a frame.
  f->SetPercent(0.9);
  EXPECT_NEAR(f->transform().position().z, 9.f, 1e-3f);
}

TEST_F(FollowerFixture, OffsetShiftsToThePathsRightAndUp) {
  auto* f = MakeFollower(0.5, 0.f);
  f->offset = {1.f, 2.f};
  // Speed is 0 and no frame runs, so setting the same percent again is what applies the new
  // offset.
  f->SetPercent(0.5);
  // Along +z in a left-handed, y-up world the right is +x.
  EXPECT_LT(glm::length(f->transform().position() - glm::vec3(1, 2, 5)), 1e-4f);
  // result() keeps the point on the path itself, without the offset; only the transform is
  // shifted.
  EXPECT_NEAR(f->result().position.x, 0.f, 1e-5f);
}

// The follower would get to 5 + 6 = 11 units on a path of 10, one unit too far. Clamp drops that
// unit (1.0), Loop carries it over to the start (0.1), and PingPong walks it back (0.9) and turns
// the direction round.
struct WrapCase {
  SplineFollower::WrapMode mode;
  double expectedPercent;  // after 1.2 s at 5 units/s from 0.5 (6 units)
  std::vector<double> expectedEnds;
  SplineFollower::Direction expectedDirection;
};

class FollowerWrap : public FollowerFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(FollowerWrap, EndBehaviourAndEndEvent) {
  const WrapCase& c = GetParam();
  auto* f = MakeFollower(0.5, 5.f);
  f->wrapMode = c.mode;
  std::vector<double> ends;
  f->AddEndReachedListener([&](double end) { ends.push_back(end); });
  // At 0.5 units a frame the end comes after about 10 of the 12 frames. The clamped follower then
  // stays there and must not report the end again.
  Run(12);
  EXPECT_NEAR(f->percent(), c.expectedPercent, 1e-3);
  EXPECT_EQ(ends, c.expectedEnds);
  EXPECT_EQ(f->direction, c.expectedDirection);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FollowerWrap,
    ::testing::Values(WrapCase{SplineFollower::WrapMode::Clamp, 1.0, {1.0}, SplineFollower::Direction::Forward},
                      WrapCase{SplineFollower::WrapMode::Loop, 0.1, {1.0}, SplineFollower::Direction::Forward},
                      WrapCase{SplineFollower::WrapMode::PingPong, 0.9, {1.0}, SplineFollower::Direction::Backward}));

TEST_F(FollowerFixture, ListenerCanRemoveItselfAndDestroyTheFollower) {
  auto* f = MakeFollower(0.9, 5.f);
  int calls = 0, id = 0;
  // The order inside matters: f is gone after DestroyImmediate, so it has to remove its listener
  // first. The id is captured by reference because it is assigned only once the call returns.
  id = f->AddEndReachedListener([&](double) {
    ++calls;
    f->RemoveEndReachedListener(id);
    world.DestroyImmediate(f->gameObject());
  });
  f->AddEndReachedListener([&](double) { ++calls; });  // must not run on a freed follower
  Run(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(FollowerFixture, FollowsAClosedLoopAcrossTheSeam) {
  path->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
  path->SetClosed(true);  // 40 units round
  // 0.95 of 40 units is 38, so 2 units are left to the seam.
  auto* f = MakeFollower(0.95, 4.f);
  f->wrapMode = SplineFollower::WrapMode::Loop;
  int laps = 0;
  f->AddEndReachedListener([&](double) { ++laps; });
  Run(5);  // 2 units: from 38 to 40 -> 0
  Run(5);  // 2 more
  EXPECT_NEAR(f->percent(), 0.05, 1e-3);
  // The first Run ends right on the seam, where rounding may fall to either side; the lap must
  // count once all the same.
  EXPECT_EQ(laps, 1);
  // 2 units past the seam lie on the first side, which runs along +x.
  EXPECT_LT(glm::length(f->transform().position() - glm::vec3(2, 0, 0)), 1e-2f);
}
