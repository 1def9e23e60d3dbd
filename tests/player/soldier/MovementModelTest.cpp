#include "player/soldier/MovementModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TouchTestScene.h"
#include "player/soldier/DragRule.h"
#include "player/soldier/RotateTowards.h"

namespace player::testing {
namespace {

constexpr float kPi = 3.14159265f;

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f));
}

// --- The model alone, stepped by hand.

TEST(MovementModelSpeed, RampsAtTheAccelerationRateBothWays) {
  struct Case {
    float accel, maxSpeed, dt;
  };
  const Case cases[] = {{10, 5, 0.02f}, {3, 6, 0.02f}, {40, 4, 1 / 60.f}, {1, 0.5f, 0.05f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "accel " << c.accel << " max " << c.maxSpeed << " dt " << c.dt);
    MovementModel m;
    m.AccelerationSpeed = c.accel;
    m.maxMovingSpeed = c.maxSpeed;
    ASSERT_TRUE(m.StartAccelerationIfNeed());
    // Up: speed = accel x elapsed until maxSpeed, reached after maxSpeed / accel seconds.
    const int upSteps = static_cast<int>(std::ceil(c.maxSpeed / c.accel / c.dt - 1e-3f));
    for (int k = 1; k <= upSteps + 2; ++k) {
      m.UpdateSpeed(c.dt);
      EXPECT_NEAR(m.CurrentSpeed(), std::min(c.maxSpeed, c.accel * c.dt * k), 1e-4f) << "step " << k;
    }
    EXPECT_FALSE(m.IsSpeedChanging());
    EXPECT_FALSE(m.StartAccelerationIfNeed());  // already at full speed

    // Down: the same rate to zero.
    m.StopMoving();
    for (int k = 1; k <= upSteps + 2; ++k) {
      m.UpdateSpeed(c.dt);
      EXPECT_NEAR(m.CurrentSpeed(), std::max(0.f, c.maxSpeed - c.accel * c.dt * k), 1e-4f) << "step " << k;
    }
    EXPECT_EQ(m.CurrentSpeed(), 0.f);
  }
}

TEST(MovementModelSpeed, ANewDragWhileSlowingRampsFromTheCurrentSpeed) {
  MovementModel m;
  m.AccelerationSpeed = 10;
  m.maxMovingSpeed = 5;
  m.StartAccelerationIfNeed();
  for (int i = 0; i < 30; ++i) m.UpdateSpeed(0.02f);
  m.StopMoving();
  for (int i = 0; i < 10; ++i) m.UpdateSpeed(0.02f);  // down to 3
  ASSERT_NEAR(m.CurrentSpeed(), 3, 1e-4f);
  ASSERT_TRUE(m.StartAccelerationIfNeed());
  // 2 units to go at 10 per second: 0.2 s.
  for (int i = 0; i < 5; ++i) m.UpdateSpeed(0.02f);
  EXPECT_NEAR(m.CurrentSpeed(), 4, 1e-4f);
  for (int i = 0; i < 5; ++i) m.UpdateSpeed(0.02f);
  EXPECT_NEAR(m.CurrentSpeed(), 5, 1e-4f);
}

TEST(MovementModelSpeed, StopAccelerationFreezesAndZeroRateJumps) {
  MovementModel m;
  m.AccelerationSpeed = 10;
  m.maxMovingSpeed = 5;
  m.StartAccelerationIfNeed();
  for (int i = 0; i < 10; ++i) m.UpdateSpeed(0.02f);
  m.StopAcceleration();
  for (int i = 0; i < 10; ++i) m.UpdateSpeed(0.02f);
  EXPECT_NEAR(m.CurrentSpeed(), 2, 1e-4f);

  MovementModel instant;
  instant.maxMovingSpeed = 5;  // AccelerationSpeed 0: a ramp that could never end
  instant.StartAccelerationIfNeed();
  EXPECT_EQ(instant.CurrentSpeed(), 5.f);
  instant.StopMoving();
  EXPECT_EQ(instant.CurrentSpeed(), 0.f);
}

TEST(MovementModelDirection, TurnsAtMostTheTurnRatePerStep) {
  struct Case {
    float turnRate;  // radians per second
    float angle;     // between the start and the target direction
  };
  const Case cases[] = {{3, kPi / 2}, {8, kPi / 3}, {2, 2.5f}, {5, kPi}};
  const float dt = 0.02f;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rate " << c.turnRate << " angle " << c.angle);
    MovementModel m;
    m.DirectionChangingSpeed = c.turnRate;
    m.maxMovingSpeed = 4;
    m.AccelerationSpeed = 1000;
    m.StartAccelerationIfNeed();
    m.UpdateSpeed(dt);
    const glm::vec3 start{0, 0, 1};
    const glm::vec3 target{std::sin(c.angle), 0, std::cos(c.angle)};
    m.SetCurrentMovingDirection(start);
    m.UpdateMovingDirection(target);
    const float delta = c.turnRate * dt;
    const int steps = static_cast<int>(std::ceil(c.angle / delta)) + 2;
    for (int k = 1; k <= steps; ++k) {
      const auto v = m.UpdateVelocity(dt);
      ASSERT_TRUE(v.has_value());
      const float expected = std::min(c.angle, delta * k);
      EXPECT_NEAR(AngleBetween(m.CurrentMovingDirection(), start), expected, 2e-3f) << "step " << k;
      EXPECT_NEAR(m.CurrentMovingDirection().y, 0, 1e-5f);  // stays on the ground, also when opposite
      EXPECT_NEAR(glm::length(*v), 4, 1e-4f);
      EXPECT_NEAR(AngleBetween(*v, m.CurrentMovingDirection()), 0, 1e-3f);
    }
  }
}

TEST(MovementModelDirection, LengthFollowsTheTargetAtTheSameRate) {
  // Drag offsets are pixels: the direction grows towards their length at the turn rate.
  MovementModel m;
  m.DirectionChangingSpeed = 5;
  m.SetCurrentMovingDirection({0, 0, 1});
  m.UpdateMovingDirection({0, 0, 300});
  for (int k = 1; k <= 10; ++k) {
    m.UpdateVelocity(0.02f);
    EXPECT_NEAR(glm::length(m.CurrentMovingDirection()), 1 + 0.1f * k, 1e-4f);
  }
}

TEST(MovementModelDirection, WithoutATargetTheDirectionShrinksAndTheVelocityStays) {
  MovementModel m;
  m.DirectionChangingSpeed = 5;  // 0.1 per step
  m.SetCurrentMovingDirection({0, 0, 1});
  int withVelocity = 0;
  for (int k = 0; k < 15; ++k)
    if (m.UpdateVelocity(0.02f)) ++withVelocity;
  // Ten steps to reach zero; from then on the velocity is left alone.
  EXPECT_EQ(withVelocity, 9);
  EXPECT_EQ(m.CurrentMovingDirection(), glm::vec3(0));
  // A drag from there points the direction straight at the target.
  m.UpdateMovingDirection({1, 0, 0});
  const auto v = m.UpdateVelocity(0.02f);
  ASSERT_TRUE(v);
  EXPECT_NEAR(AngleBetween(m.CurrentMovingDirection(), {1, 0, 0}), 0, 1e-4f);
}

TEST(MovementModelDirection, VelocityUsesTheRemoteMultiplier) {
  MovementModel m;
  m.maxMovingSpeed = 4;
  m.PlayerSpeedMultiplier = 1.5f;
  m.DirectionChangingSpeed = 5;
  m.StartAccelerationIfNeed();  // no acceleration rate: immediate
  m.SetCurrentMovingDirection({3, 0, 4});
  m.UpdateMovingDirection({3, 0, 4});
  const auto v = m.Step(0.02f);
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->x, 0.6f * 6, 1e-4f);
  EXPECT_NEAR(v->z, 0.8f * 6, 1e-4f);
}

TEST(RotateTowards, MatchesTheUsualEdgeCases) {
  struct Case {
    const char* name;
    glm::vec3 from, to;
    float radians, magnitude;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {"reaches a near target", {0, 0, 1}, {1, 0, 0}, 2.f, 1.f, {1, 0, 0}},
      {"same direction moves the length", {0, 0, 1}, {0, 0, 5}, 1.f, 1.5f, {0, 0, 2.5f}},
      {"from zero moves straight", {0, 0, 0}, {0, 0, 5}, 1.f, 2.f, {0, 0, 2}},
      {"to zero shrinks", {0, 0, 3}, {0, 0, 0}, 1.f, 1.f, {0, 0, 2}},
      {"opposite horizontal turns about up", {1, 0, 0}, {-1, 0, 0}, kPi / 2, 0.f, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 r = RotateTowards(c.from, c.to, c.radians, c.magnitude);
    EXPECT_NEAR(glm::length(r - c.expected), 0, 1e-4f) << r.x << " " << r.y << " " << r.z;
  }
  EXPECT_EQ(NormalizedOrZero({0, 0, 1e-6f}), glm::vec3(0));
}

// --- The drag rule alone.

TEST(DragRule, ThresholdIsAFractionOfTheScreenWidth) {
  struct Case {
    glm::vec3 offset;
    bool starts;
  };
  // 0.1 of 720 pixels: 72.
  const Case cases[] = {
      {{72, 0, 0}, false}, {{72.5f, 0, 0}, true}, {{50, 50, 0}, false}, {{0, -80, 0}, true}, {{60, 60, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.offset.x << "," << c.offset.y);
    DragRule drag;
    drag.SetThreshold(0.1f, 720);
    const glm::vec3 start{300, 400, 0};
    const auto move = drag.OnTouchMoved(start, start + c.offset);
    EXPECT_EQ(move.startMoving, c.starts);
    EXPECT_EQ(drag.isMoving(), c.starts);
    // Screen right is world +x, screen up is world +z, whatever the length.
    EXPECT_EQ(move.targetDirection, glm::vec3(c.offset.x, 0, c.offset.y));
  }
}

TEST(DragRule, WalkingSoundIsPacedByTheStepPeriod) {
  DragRule drag;
  drag.SetThreshold(0.1f, 720);
  EXPECT_EQ(DragRule::WalkingSound, shared::SoundType::PlayerWalk);
  EXPECT_FALSE(drag.TakeStep(1.0f));  // not moving
  drag.OnTouchMoved({0, 0, 0}, {200, 0, 0});
  std::vector<float> plays;
  for (int i = 0; i <= 50; ++i) {
    const float t = 1.0f + i * 0.02f;
    if (drag.TakeStep(t)) plays.push_back(t);
  }
  ASSERT_GE(plays.size(), 2u);
  for (size_t i = 1; i < plays.size(); ++i) EXPECT_NEAR(plays[i] - plays[i - 1], 0.2f, 0.021f);
  drag.StopMoving();
  EXPECT_FALSE(drag.TakeStep(100.f));
}

// --- Scripted touches through the service to the model, one physics step per frame.

class SteeringTest : public ::testing::Test, public TouchTestScene {
 protected:
  void SetUp() override {
    model.AccelerationSpeed = 10;
    model.DirectionChangingSpeed = 4;
    model.maxMovingSpeed = 5;
    model.SetCurrentMovingDirection({0, 0, 1});
  }
};

TEST_F(SteeringTest, ADragPastTheThresholdRampsToFullSpeedOnTime) {
  StartTouches(0.1f);  // 72 pixels
  touches.Press({300, 300});
  Frame();
  touches.MoveTo({400, 300});  // 100 pixels right: world +x
  Frame();
  ASSERT_GE(rampStartStep, 0);
  Frames(40);
  // Speed after the n-th step of the ramp: accel x n x step, capped at 5 after 0.5 s.
  for (int k = 1; rampStartStep + k - 1 < static_cast<int>(speeds.size()); ++k)
    EXPECT_NEAR(speeds[rampStartStep + k - 1], std::min(5.f, 10 * kStep * k), 1e-4f) << "ramp step " << k;
  EXPECT_NEAR(model.CurrentSpeed(), 5, 1e-5f);
  // The turn from +z to +x (a quarter turn at 4 rad/s) is long done: moving along +x.
  EXPECT_NEAR(velocity.x, 5, 1e-3f);
  EXPECT_NEAR(velocity.z, 0, 1e-3f);
  EXPECT_TRUE(drag.isMoving());
}

TEST_F(SteeringTest, ShortDragTurnsButDoesNotStart) {
  StartTouches(0.1f);
  touches.Press({300, 300});
  Frame();
  touches.MoveTo({300, 360});  // 60 pixels up: below 72
  Frames(20);
  EXPECT_EQ(model.CurrentSpeed(), 0.f);
  EXPECT_FALSE(drag.isMoving());
  EXPECT_EQ(model.TargetMovingDirection(), glm::vec3(0, 0, 60));
}

TEST_F(SteeringTest, ReleasingCoastsToAStopAlongTheLastDirection) {
  StartTouches(0.1f);
  touches.Press({300, 300});
  Frame();
  touches.MoveTo({300, 500});  // up: world +z
  Frames(40);
  ASSERT_NEAR(model.CurrentSpeed(), 5, 1e-5f);
  touches.Release();
  Frame();
  ASSERT_GE(stopStep, 0);
  Frames(40);
  for (int k = 1; stopStep + k - 1 < static_cast<int>(speeds.size()); ++k)
    EXPECT_NEAR(speeds[stopStep + k - 1], std::max(0.f, 5 - 10 * kStep * k), 1e-4f) << "stop step " << k;
  EXPECT_EQ(model.CurrentSpeed(), 0.f);
  EXPECT_FALSE(drag.isMoving());
  // The target survives the release: the last direction is still the drag's.
  EXPECT_EQ(model.TargetMovingDirection(), glm::vec3(0, 0, 200));
  EXPECT_NEAR(glm::length(velocity), 0, 1e-5f);
}

TEST_F(SteeringTest, AShortDragWhileCoastingBendsTheSlowdown) {
  StartTouches(0.1f);
  touches.Press({300, 300});
  Frame();
  touches.MoveTo({300, 500});
  Frames(40);
  touches.Release();
  Frames(3);
  const float coasting = model.CurrentSpeed();
  ASSERT_GT(coasting, 0.f);
  // A new touch that moves only a little to the right: it turns, it does not accelerate.
  touches.Press({300, 300});
  Frame();
  touches.MoveTo({340, 300});
  Frames(10);
  EXPECT_LT(model.CurrentSpeed(), coasting);
  EXPECT_GT(velocity.x, 0.f);
  EXPECT_FALSE(drag.isMoving());
}

TEST_F(SteeringTest, ATouchThatStartsOnALockingWidgetNeverMovesTheSoldier) {
  MakeWidget("pause button", {100, 1200}, {120, 120}, std::string(TouchManager::DisableTouchesLayerTag));
  StartTouches(0.1f);
  touches.Press({100, 1200});
  Frame();
  touches.MoveTo({500, 600});  // far off the widget
  Frames(30);
  touches.Release();
  Frames(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(model.CurrentSpeed(), 0.f);
  EXPECT_FALSE(drag.isMoving());
}

}  // namespace
}  // namespace player::testing
