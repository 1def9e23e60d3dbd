#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "player/soldier/Aiming.h"

namespace player::testing {
namespace {

glm::vec3 Heading(float radians) { return {std::sin(radians), 0.f, std::cos(radians)}; }
float Angle(glm::vec3 a, glm::vec3 b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f));
}

TEST(AimingRule, TurnsByAtMostTheRateTimesTheStep) {
  struct Case {
    float targetAngle, maxDelta, expectedAngle;
  } cases[] = {
      {1.0f, 0.04f, 0.04f},    // far: one bounded step
      {0.03f, 0.04f, 0.03f},   // near: lands on the target, no overshoot
      {-2.5f, 0.1f, 0.1f},     // the other way round
      {3.14159f, 0.2f, 0.2f},  // opposite: still turns, about the up axis
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.targetAngle);
    const glm::vec3 target = Heading(c.targetAngle) * 5.f;  // a target's length does not matter
    const glm::vec3 turned = Aiming::TurnTowards({0, 0, 1}, target, c.maxDelta);
    EXPECT_NEAR(Angle(turned, {0, 0, 1}), c.expectedAngle, 1e-4f);
    EXPECT_NEAR(turned.y, 0.f, 1e-5f);
  }
}

TEST(AimingRule, FiresOnlyWithinTheEpsilonOfTheUnitDirections) {
  // |a - b| of unit vectors is 2 sin(angle / 2): 0.1 is reached at about 0.10004 rad.
  const float limit = 2.f * std::asin(Aiming::AimingEpsilon / 2.f);
  EXPECT_TRUE(Aiming::IsAimed({0, 0, 1}, Heading(limit - 1e-3f) * 9.f));
  EXPECT_FALSE(Aiming::IsAimed({0, 0, 1}, Heading(limit + 1e-3f) * 9.f));
  EXPECT_TRUE(Aiming::IsAimed({0, 0, 2}, {0, 0, 0.5f}));
  EXPECT_FALSE(Aiming::IsAimed({0, 0, 1}, {0, 0, -1}));
}

TEST(AimingRule, TurningAtARateReachesAimAfterTheExpectedSteps) {
  const float rate = 2.f, dt = 0.02f;
  const glm::vec3 target = Heading(glm::half_pi<float>());
  glm::vec3 forward{0, 0, 1};
  int steps = 0;
  while (!Aiming::IsAimed(forward, target)) {
    forward = Aiming::TurnTowards(forward, target, rate * dt);
    ASSERT_LT(++steps, 100);
  }
  const float limit = 2.f * std::asin(Aiming::AimingEpsilon / 2.f);
  EXPECT_EQ(steps, static_cast<int>(std::ceil((glm::half_pi<float>() - limit) / (rate * dt))));
}

TEST(AimingRule, LevelLookKeepsTheAimingPartsOwnHeight) {
  const glm::vec3 d = Aiming::LevelLookDirection({1, 0, 1}, {4, 3, 5}, 0.25f);
  EXPECT_EQ(d, glm::vec3(3, 0.25f, 4));
}

}  // namespace
}  // namespace player::testing
