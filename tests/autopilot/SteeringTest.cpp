// The pilot's finger against the game's own touch chain: drags made by DragSteering and Walker
// go through the real input, TouchManager, DragRule and MovementModel (the soldier stand-in of
// the touch tests), for cameras turned about the vertical axis.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "autopilot/DragSteering.h"
#include "autopilot/PressPoint.h"
#include "autopilot/Walker.h"
#include "player/soldier/TouchTestScene.h"

namespace autopilot {
namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec2 Ground(const glm::vec3& v) { return {v.x, v.z}; }
glm::vec2 Heading(float degrees) { return {std::sin(degrees * kPi / 180), std::cos(degrees * kPi / 180)}; }
float DegreesBetween(glm::vec2 a, glm::vec2 b) {
  return std::abs(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b))) * 180 / kPi;
}

// A camera looking down at the ground the way the shipped rigs do, turned by yaw degrees.
glm::vec3 CameraForward(float yawDegrees) {
  const glm::quat q = glm::quat(glm::radians(glm::vec3(55.f, yawDegrees, 0.f)));
  return q * glm::vec3(0, 0, 1);
}

struct Soldier : player::testing::TouchTestScene {
  Soldier() {
    StartTouches(0.02f);
    model.AccelerationSpeed = 12;
    model.DirectionChangingSpeed = 10;
    model.maxMovingSpeed = 6;
    world.AddPhaseHook(platform::core::World::Phase::PhysicsStep,
                       [this] { position += Ground(velocity) * world.time().fixedDeltaTime; });
  }
  // The direction the drag asks the soldier for right now.
  glm::vec2 Asked() const { return Ground(model.TargetMovingDirection()); }
  glm::vec2 position{0.f};
};

TEST(Steering, AWantedDirectionBecomesADragTheGameReadsAsThatDirection) {
  struct Case {
    float cameraYaw;  // degrees
    int learningWalks;
  };
  // The shipped camera is not turned: right from the start. Turned ones: after a few walks.
  const Case cases[] = {{0, 0}, {30, 12}, {-75, 16}, {160, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cameraYaw);
    Soldier s;
    DragSteering steering;
    steering.SetCameraForward(CameraForward(c.cameraYaw));
    const glm::vec2 centre(360, 640);
    for (int walk = 0; walk < c.learningWalks; ++walk) {
      const glm::vec2 wanted = Heading(walk * 75.f);
      s.touches.Press(centre);
      s.Frame();
      for (int i = 0; i < 25; ++i) {
        s.touches.MoveTo(centre + steering.DragFor(wanted, 110));
        s.Frame();
      }
      steering.Observe(wanted, Ground(s.velocity));
      s.touches.Release();
      s.Frames(30);
    }
    for (float heading = 0; heading < 360; heading += 45) {
      SCOPED_TRACE(heading);
      const glm::vec2 wanted = Heading(heading);
      s.touches.Press(centre);
      s.Frame();
      s.touches.MoveTo(centre + steering.DragFor(wanted, 110));
      s.Frame();
      EXPECT_LT(DegreesBetween(wanted, s.Asked()), 3.f);
      s.touches.Release();
      s.Frames(2);
    }
  }
}

TEST(Steering, TheWalkerBringsHimToRestOnTheSpot) {
  struct Case {
    glm::vec2 target;
    float radius;
    glm::vec2 runUp{0.f};  // he is already running this way at full speed when the walk starts
  };
  // A pad a few steps away, one across the map, one just beside him, a tight upgrade pad, and
  // a tight pad beside the line he is running along (his bounded turn would circle it).
  const Case cases[] = {{{3, 4}, 0.6f},    {{-14, 20}, 0.6f},          {{0.9f, -0.4f}, 0.5f},
                        {{-6, -2}, 0.38f}, {{0.8f, 9}, 0.38f, {0, 1}}, {{-1.2f, 7}, 0.38f, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
    Soldier s;
    DragSteering steering;
    steering.SetCameraForward(CameraForward(0));
    Walker walker(s.touches, steering);
    walker.SetPressPoint({360, 640});
    for (int frame = 0; glm::length(c.runUp) > 0 && frame < 60; ++frame) {
      walker.WalkAlong(c.runUp);
      s.Frame();
    }
    bool there = false;
    glm::vec2 last = s.position;
    for (int frame = 0; frame < 600 && !there; ++frame) {
      const glm::vec2 velocity = (s.position - last) / player::testing::kStep;
      last = s.position;
      there = walker.WalkTo(s.position, velocity, c.target, c.radius);
      s.Frame();
    }
    ASSERT_TRUE(there) << "ended at " << s.position.x << "," << s.position.y;
    EXPECT_FALSE(walker.IsPressed());
    s.Frames(60);
    EXPECT_LT(glm::distance(s.position, c.target), c.radius) << "he must not coast off the spot";
    EXPECT_EQ(s.model.CurrentSpeed(), 0.f);
  }
}

TEST(Steering, TheFingerLandsWhereNoInterfaceSwallowsTheDrag) {
  Soldier s;
  // A locking panel over the middle of the screen, as a popup would put there.
  s.MakeWidget("Panel", {360, 640}, {400, 400}, "DisableTouchesLayer");
  s.Frame();
  PressPoint chooser;
  const glm::vec2 press = chooser.Choose(&s.events, {720, 1280}, 110);
  EXPECT_GT(glm::distance(press, glm::vec2(360, 640)), 200 + 110) << "the drag must stay off the panel";
  DragSteering steering;
  steering.SetCameraForward(CameraForward(0));
  s.touches.Press(press);
  s.Frame();
  s.touches.MoveTo(press + steering.DragFor({1, 0}, 110));
  s.Frame();
  EXPECT_EQ(s.Count("began"), 1);
  EXPECT_GE(s.Count("moved"), 1);
  EXPECT_LT(DegreesBetween({1, 0}, s.Asked()), 3.f);

  // Nothing in the way: the middle of the screen.
  Soldier clear;
  EXPECT_EQ(chooser.Choose(&clear.events, {720, 1280}, 110), glm::vec2(360, 640));
}

}  // namespace
}  // namespace autopilot
