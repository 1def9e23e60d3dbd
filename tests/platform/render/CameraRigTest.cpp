/*
 * Checks camera movement at two levels: the pose maths on its own (interpolation, easing, a timed
 * blend), and a running world in which a brain on the camera object picks a rig and moves the
 * camera to it. The fixture supplies one camera with a brain, and the tests add rigs by priority.
 * Positions are read back from the camera's transform, so a frame has to run before a change to a
 * rig can be seen there.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBlend.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraRig.h"

using namespace platform::core;
using namespace platform::render;

TEST(CameraPose, BlendEndsAndMiddle) {
  const CameraPose a{{0, 0, 0}, glm::angleAxis(glm::radians(10.f), glm::vec3(0, 1, 0)), 40};
  const CameraPose b{{10, 4, 0}, glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)), 60};
  const CameraPose start = CameraPose::Blend(a, b, 0), end = CameraPose::Blend(a, b, 1);
  EXPECT_EQ(start.position, a.position);
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1 instead of the components.
  EXPECT_NEAR(glm::abs(glm::dot(start.rotation, a.rotation)), 1, 1e-5);
  EXPECT_NEAR(glm::distance(end.position, b.position), 0, 1e-5);
  EXPECT_NEAR(glm::abs(glm::dot(end.rotation, b.rotation)), 1, 1e-5);
  const CameraPose mid = CameraPose::Blend(a, b, 0.5f);
  EXPECT_NEAR(mid.fieldOfView, 50, 1e-4);
  EXPECT_NEAR(glm::degrees(glm::angle(mid.rotation)), 50, 0.01);
  // The same rotation written with the opposite sign must not spin the long way round.
  const CameraPose flipped{b.position, -b.rotation, b.fieldOfView};
  // The two rotations are 80 degrees apart, but the negated one has a negative dot product with
  // the first. Interpolating without correcting for that would pass through -130 degrees half way,
  // half a turn from the expected 50.
  EXPECT_NEAR(glm::degrees(glm::angle(glm::normalize(CameraPose::Blend(a, flipped, 0.5f).rotation) *
                                      glm::inverse(mid.rotation))),
              0, 0.1);
}

TEST(CameraPose, EaseInOutCurve) {
  EXPECT_FLOAT_EQ(EaseInOut(-1), 0);
  EXPECT_FLOAT_EQ(EaseInOut(0), 0);
  EXPECT_FLOAT_EQ(EaseInOut(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseInOut(1), 1);
  EXPECT_FLOAT_EQ(EaseInOut(3), 1);
  EXPECT_LT(EaseInOut(0.1f), 0.1f);  // slow start
  EXPECT_GT(EaseInOut(0.9f), 0.9f);  // slow end
}

TEST(CameraBlend, TracksAMovingTargetAndLands) {
  CameraBlend blend;
  const CameraPose from{{0, 0, 0}, {1, 0, 0, 0}, 50};
  blend.Start(from, 2.f);
  CameraPose target{{10, 0, 0}, {1, 0, 0, 0}, 50};
  EXPECT_TRUE(blend.IsActive());
  EXPECT_EQ(blend.Evaluate(target).position, from.position);
  // One of two seconds is progress 0.5, which the easing curve maps to itself: x = 0.5 * 10 = 5.
  // Moving the target to 20 gives 10 with no further Advance, so the target must be read at
  // Evaluate and not stored at Start.
  blend.Advance(1.f);
  EXPECT_NEAR(blend.Evaluate(target).position.x, 5, 1e-4);
  target.position.x = 20;  // the rig moved: the blend follows it
  EXPECT_NEAR(blend.Evaluate(target).position.x, 10, 1e-4);
  blend.Advance(5.f);
  EXPECT_FALSE(blend.IsActive());
  EXPECT_EQ(blend.Evaluate(target).position, target.position);
  // Zero duration must give the target at once, without an Advance and without dividing by the
  // duration.
  blend.Start(from, 0);  // a cut
  EXPECT_EQ(blend.Evaluate(target).position, target.position);
}

namespace {
// Members are initialised in the order written: the world has to come before the camera object,
// and that before its components.
struct BrainFixture : ::testing::Test {
  World world;
  GameObject& cameraObject = world.CreateGameObject("MainCamera");
  Camera* camera = cameraObject.AddComponent<Camera>();
  CameraBrain* brain = cameraObject.AddComponent<CameraBrain>();

  CameraRig* MakeRig(const char* name, glm::vec3 position, int priority, float blendTime) {
    auto& o = world.CreateGameObject(name);
    o.transform().SetPosition(position);
    auto* rig = o.AddComponent<CameraRig>();
    // These are set after AddComponent, so the brain has to use the values it finds at the next
    // frame, not those at activation.
    rig->priority = priority;
    rig->blendTime = blendTime;
    return rig;
  }
  glm::vec3 CameraPosition() { return cameraObject.transform().position(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.1f);
  }
};
}  // namespace

TEST_F(BrainFixture, FirstShotCutsThenHigherPriorityBlendsIn) {
  CameraRig* player = MakeRig("PlayerRig", {0, 10, -10}, 10, 1.f);
  player->fieldOfView = 40;
  // With no earlier shot to blend from, the rig's one-second blend time is ignored.
  Frames(1);
  EXPECT_EQ(brain->activeRig(), player);
  EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(0, 10, -10)), 0, 1e-4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);

  CameraRig* camp = MakeRig("CampRig", {20, 10, -10}, 20, 1.f);
  // No blend time passes in this frame. The next five add 0.5 s, so x is 10, and six more pass the
  // full second.
  Frames(1);  // the switch frame starts from where the camera is
  EXPECT_EQ(brain->activeRig(), camp);
  EXPECT_NEAR(CameraPosition().x, 0, 1e-4);
  Frames(5);  // half way through, eased: the middle of the path
  EXPECT_NEAR(CameraPosition().x, 10, 1e-3);
  EXPECT_TRUE(brain->IsBlending());
  Frames(6);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(CameraPosition().x, 20, 1e-4);

  // Deactivating the camp rig hands the camera back to the player rig.
  camp->gameObject().SetActive(false);
  // One switch frame plus ten of 0.1 s just complete the one-second blend back.
  Frames(11);
  EXPECT_EQ(brain->activeRig(), player);
  EXPECT_NEAR(CameraPosition().x, 0, 1e-4);
}

TEST_F(BrainFixture, EqualPriorityGoesToTheLastActivated) {
  CameraRig* a = MakeRig("A", {1, 0, 0}, 10, 0.f);
  CameraRig* b = MakeRig("B", {2, 0, 0}, 10, 0.f);
  Frames(1);
  EXPECT_EQ(brain->activeRig(), b);
  a->gameObject().SetActive(false);
  // Reactivation makes this rig the latest, although it was created first.
  a->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(brain->activeRig(), a);
  EXPECT_NEAR(CameraPosition().x, 1, 1e-5);
}

TEST_F(BrainFixture, RigsEnabledBeforeTheBrainAreFound) {
  World other;
  auto& rigObject = other.CreateGameObject("Rig");
  rigObject.transform().SetPosition({3, 4, 5});
  CameraRig* rig = rigObject.AddComponent<CameraRig>();
  auto& camObject = other.CreateGameObject("Camera");
  camObject.AddComponent<Camera>();
  // The brain is added last here, so it cannot rely on being told of rigs as they are enabled.
  auto* late = camObject.AddComponent<CameraBrain>();
  other.Frame(0.1f);
  EXPECT_EQ(late->activeRig(), rig);
  EXPECT_NEAR(glm::distance(camObject.transform().position(), glm::vec3(3, 4, 5)), 0, 1e-5);
}

TEST_F(BrainFixture, FollowWithDampingAndLookAt) {
  auto& soldier = world.CreateGameObject("Soldier");
  CameraRig* rig = MakeRig("Follow", {0, 0, 0}, 10, 0.f);
  rig->follow = &soldier;
  rig->lookAt = &soldier;
  rig->followOffset = {0, 12, -8};
  rig->positionDamping = 0.5f;
  Frames(1);  // snaps on activation
  EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(0, 12, -8)), 0, 1e-4);
  EXPECT_NEAR(glm::dot(cameraObject.transform().forward(), glm::normalize(glm::vec3(0, -12, 8))), 1, 1e-4);

  soldier.transform().SetPosition({10, 0, 0});
  Frames(1);  // damped: part of the way, not all of it
  const float x = CameraPosition().x;
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 9.5f);
  // Six seconds is twelve times the damping value, enough to settle within 0.01.
  Frames(60);
  EXPECT_NEAR(CameraPosition().x, 10, 0.01);

  // A destroyed target leaves the rig where it was.
  world.Destroy(soldier);
  Frames(2);
  EXPECT_NEAR(CameraPosition().x, 10, 0.01);
}
