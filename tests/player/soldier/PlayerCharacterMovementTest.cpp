#include <gtest/gtest.h>

#include <cmath>

#include "PlayerCharacterTestScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace player::testing {
namespace {

constexpr glm::vec2 kCentre{360, 640};

float AngleBetween(glm::vec3 a, glm::vec3 b) {
  a.y = b.y = 0.f;
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f));
}

class PlayerCharacterMovementTest : public ::testing::Test {
 protected:
  // Lands the finger and moves it by offset; returns the physics steps run until the
  // soldier's speed first rose above zero (or -1).
  int Drag(glm::vec2 offset, int maxFrames = 5) {
    s.touches.Press(kCentre);
    s.Frame();
    s.touches.MoveTo(kCentre + offset);
    for (int i = 1; i <= maxFrames; ++i) {
      s.Frame();
      if (soldier.CurrentSpeed() > 0.f) return i;
    }
    return -1;
  }
  float RampStep() const { return s.tuning.accelerationSpeed * kStep; }

  PlayerCharacterTestScene s;
  PlayerCharacterView& soldier = s.SpawnSoldier();
};

TEST_F(PlayerCharacterMovementTest, ThresholdIsAFractionOfTheScreenWidth) {
  EXPECT_FLOAT_EQ(s.mediator->MovingTouchShift(), s.tuning.minMovingTouchShift * kScreenWidth);
}

TEST_F(PlayerCharacterMovementTest, SpeedRampsUpAtTheAccelerationRateThenHolds) {
  // Touches are read before the frame's physics step: the move's own frame takes the first
  // ramp step.
  ASSERT_EQ(Drag({120, 0}), 1);
  const float max = s.tuning.speed;
  const int rampSteps = static_cast<int>(std::lround(max / s.tuning.accelerationSpeed / kStep));
  for (int i = 1; i <= rampSteps + 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(soldier.CurrentSpeed(), std::min(max, i * RampStep()), 1e-4f);
    s.Frame();
  }
  EXPECT_FLOAT_EQ(soldier.CurrentSpeed(), max);
  EXPECT_TRUE(s.mediator->IsMoving());
}

TEST_F(PlayerCharacterMovementTest, TurnsTowardsTheDragAtTheDirectionChangingRate) {
  // Forward is +z; a drag to the right asks for +x, a quarter turn away.
  ASSERT_EQ(Drag({120, 0}), 1);
  const float perStep = s.tuning.directionChangingSpeed * kStep;
  const int turnSteps = static_cast<int>(std::ceil((glm::half_pi<float>()) / perStep));
  for (int i = 1; i < turnSteps; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 dir = soldier.Movement().CurrentMovingDirection();
    EXPECT_NEAR(AngleBetween(dir, {0, 0, 1}), i * perStep, 2e-3f);
    // The body moves along the turned direction at the current speed.
    const glm::vec3 v = soldier.body->velocity();
    EXPECT_NEAR(glm::length(v), soldier.CurrentSpeed(), 1e-3f);
    if (glm::length(v) > 0.f) {
      EXPECT_NEAR(AngleBetween(v, dir), 0.f, 2e-3f);
    }
    s.Frame();
  }
  s.Frames(2);
  EXPECT_NEAR(AngleBetween(soldier.Movement().CurrentMovingDirection(), {1, 0, 0}), 0.f, 1e-3f);
}

TEST_F(PlayerCharacterMovementTest, ScreenRightAndUpMapToWorldXAndZ) {
  struct Case {
    glm::vec2 offset;
    glm::vec3 expected;
  } cases[] = {{{200, 0}, {1, 0, 0}}, {{0, 200}, {0, 0, 1}}, {{-200, 0}, {-1, 0, 0}}, {{0, -200}, {0, 0, -1}}};
  for (const auto& c : cases) {
    PlayerCharacterTestScene t;
    auto& v = t.SpawnSoldier();
    t.touches.Press(kCentre);
    t.Frame();
    t.touches.MoveTo(kCentre + c.offset);
    t.Frames(150);
    const glm::vec3 p = v.transform().position();
    SCOPED_TRACE(::testing::Message() << c.expected.x << "," << c.expected.z);
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(p.x, 0, p.z)), c.expected), 0.9f);
    EXPECT_NEAR(p.y, 0.f, 1e-3f);
  }
}

TEST_F(PlayerCharacterMovementTest, ADragMovesTheBodyInTheFrameItIsRead) {
  // Landed and dragged before one frame: the landing is that frame's began, the drag shows
  // up as the next frame's move.
  long movedFrame = -1, firstStepWithVelocity = -1;
  s.context->injector().Get<shared::OnTouchMovedSignal>()->AddListener([&] {
    if (movedFrame < 0) movedFrame = s.world.time().frameCount;
  });
  s.world.AddPhaseHook(platform::core::World::Phase::PhysicsStep, [&] {
    if (firstStepWithVelocity < 0 && glm::length(soldier.body->velocity()) > 0.f)
      firstStepWithVelocity = s.world.time().frameCount;
  });
  const glm::vec3 start = soldier.transform().position();
  s.touches.Press(kCentre);
  s.touches.MoveTo(kCentre + glm::vec2(0, 150));
  s.Frame();
  ASSERT_EQ(movedFrame, -1);
  EXPECT_EQ(soldier.transform().position(), start);
  s.Frame();
  ASSERT_GE(movedFrame, 0);
  EXPECT_EQ(firstStepWithVelocity, movedFrame);
  EXPECT_NEAR(soldier.CurrentSpeed(), RampStep(), 1e-4f);
  EXPECT_NEAR(glm::length(soldier.body->velocity()), soldier.CurrentSpeed(), 1e-4f);
  EXPECT_GT(soldier.transform().position().z, start.z);
}

TEST_F(PlayerCharacterMovementTest, ShortDragTurnsButDoesNotStart) {
  // 20 px is under the 36 px threshold.
  EXPECT_EQ(Drag({20, 0}, 10), -1);
  EXPECT_FALSE(s.mediator->IsMoving());
  EXPECT_FLOAT_EQ(soldier.CurrentSpeed(), 0.f);
  EXPECT_EQ(soldier.Movement().TargetMovingDirection(), glm::vec3(20, 0, 0));
  EXPECT_NEAR(glm::length(soldier.transform().position()), 0.f, 1e-4f);
}

TEST_F(PlayerCharacterMovementTest, LiftingCoastsToAStopAlongTheLastDirection) {
  ASSERT_EQ(Drag({0, 150}), 1);
  s.Frames(40);
  ASSERT_FLOAT_EQ(soldier.CurrentSpeed(), s.tuning.speed);
  s.touches.Release();
  s.Frame();
  EXPECT_FALSE(s.mediator->IsMoving());
  const glm::vec3 direction = glm::normalize(soldier.body->velocity());
  // The release was read before this frame's step: the slowing starts in it.
  EXPECT_NEAR(s.tuning.speed - soldier.CurrentSpeed(), RampStep(), 1e-4f);
  float previous = soldier.CurrentSpeed();
  for (int i = 0; soldier.CurrentSpeed() > 0.f; ++i) {
    ASSERT_LT(i, 40);
    s.Frame();
    EXPECT_NEAR(previous - soldier.CurrentSpeed(), RampStep(), 1e-4f);
    previous = soldier.CurrentSpeed();
    // The target is kept: the soldier slows down along its line.
    if (glm::length(soldier.body->velocity()) > 1e-3f) {
      EXPECT_NEAR(glm::dot(glm::normalize(soldier.body->velocity()), direction), 1.f, 1e-4f);
    }
  }
  EXPECT_EQ(soldier.Movement().TargetMovingDirection(), glm::vec3(0, 0, 150));
}

TEST_F(PlayerCharacterMovementTest, ANewDragWhileCoastingRampsFromTheCurrentSpeed) {
  ASSERT_EQ(Drag({0, 150}), 1);
  s.Frames(40);
  s.touches.Release();
  s.Frames(10);
  const float coasting = soldier.CurrentSpeed();
  ASSERT_GT(coasting, 0.f);
  ASSERT_LT(coasting, s.tuning.speed);
  ASSERT_EQ(Drag({150, 0}), 1);  // still coasting
  // The press's frame took one ramp step down, the move's frame one up again.
  const float start = soldier.CurrentSpeed();
  EXPECT_NEAR(start, coasting, 1e-4f);
  s.Frame();
  EXPECT_NEAR(soldier.CurrentSpeed() - start, RampStep(), 1e-4f);
}

TEST_F(PlayerCharacterMovementTest, TouchesThatBeginOnALockingWidgetAreIgnored) {
  auto& canvas = s.world.CreateGameObject("Canvas");
  canvas.AddComponent<platform::ui::RectTransform>();
  canvas.AddComponent<platform::ui::Canvas>();
  auto& button = s.world.CreateGameObject("Button", &canvas.transform());
  auto* rect = button.AddComponent<platform::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(kCentre);
  rect->SetSizeDelta({100, 100});
  button.AddComponent<platform::ui::Image>();
  button.tag = TouchManager::DisableTouchesLayerTag;

  EXPECT_EQ(Drag({200, 0}, 20), -1);
  EXPECT_FALSE(s.mediator->IsMoving());
  // The same drag started off the widget walks.
  s.touches.Release();
  s.Frame();
  s.touches.Press(kCentre + glm::vec2(0, 300));
  s.Frame();
  s.touches.MoveTo(kCentre + glm::vec2(200, 300));
  s.Frames(2);
  EXPECT_GT(soldier.CurrentSpeed(), 0.f);
}

TEST_F(PlayerCharacterMovementTest, NoTouchIsReadWhilePlayIsNotGoing) {
  s.gameModel->SetIsGameGoing(false);
  EXPECT_EQ(Drag({200, 0}, 10), -1);
}

}  // namespace
}  // namespace player::testing
