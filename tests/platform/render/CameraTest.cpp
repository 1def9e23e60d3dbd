/*
 * Checks how a camera converts between world points, screen pixels and rays, then how a world's
 * main camera is chosen. Screen y grows downwards, and the z of a screen point is the depth along
 * the view direction. The projection tests set pose and pixel size first because the results
 * depend on them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

using namespace platform::core;
using namespace platform::render;

namespace {
struct CameraFixture : ::testing::Test {
  World world;
  GameObject& object = world.CreateGameObject("Camera");
  Camera* camera = object.AddComponent<Camera>();
};
}  // namespace

TEST_F(CameraFixture, ScreenPointsFollowTheCameraAxes) {
  object.transform().SetPosition({0, 10, -10});
  object.transform().LookAt({0, 0, 0});
  camera->SetPixelSize(720, 1280);
  const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 360, 0.01);
  EXPECT_NEAR(centre.y, 640, 0.01);
  // Depth equals the plain distance here, about 14.14, because the point lies on the view axis.
  EXPECT_NEAR(centre.z, glm::length(glm::vec3(0, 10, -10)), 1e-3);
  // +X is to the right on screen, farther along +Z (away from the camera) is higher up.
  EXPECT_GT(camera->WorldToScreenPoint({2, 0, 0}).x, 360);
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, 3}).y, 640);
  // Behind the camera the depth is negative.
  EXPECT_LT(camera->WorldToScreenPoint({0, 20, -20}).z, 0);
}

TEST_F(CameraFixture, ScreenRayRoundTrip) {
  struct Pose {
    glm::vec3 position, lookAt;
    glm::ivec2 pixels;
    float fov;
  };
  const Pose poses[] = {
      {{0, 14, -9}, {0, 0, 0}, {720, 1280}, 50},
      {{5, 3, 2}, {-4, 0, 7}, {1280, 720}, 70},
      {{-2, 30, -1}, {-2, 0, 0}, {300, 900}, 30},
  };
  // The same pixels serve all three sizes, so {100, 900} falls below the 720-pixel-high second
  // view: the conversions must not clamp to the screen.
  const glm::vec2 pixels[] = {{0, 0}, {100, 900}, {299, 10}, {150, 450}};
  for (const Pose& p : poses) {
    object.transform().SetPosition(p.position);
    object.transform().LookAt(p.lookAt);
    camera->SetPixelSize(p.pixels.x, p.pixels.y);
    camera->fieldOfView = p.fov;
    for (glm::vec2 px : pixels) {
      const Ray ray = camera->ScreenPointToRay(px);
      EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4);
      for (float distance : {1.f, 12.f, 80.f}) {
        const glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(distance));
        EXPECT_NEAR(back.x, px.x, 0.05) << "fov " << p.fov << " distance " << distance;
        EXPECT_NEAR(back.y, px.y, 0.05) << "fov " << p.fov << " distance " << distance;
      }
      // And the other way: a world point's screen point, at its depth, gives the point back.
      const glm::vec3 world = ray.GetPoint(20);
      // Depth is not distance along the ray: off the view axis, a point 20 along the ray has a
      // depth below 20. Passing on the projected z keeps the two apart.
      const glm::vec3 again = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
      EXPECT_NEAR(glm::distance(again, world), 0, 1e-3);
    }
  }
}

TEST(Camera, FindMainPrefersTheMainFlagAndSkipsInactive) {
  World world;
  auto& a = world.CreateGameObject("A");
  a.AddComponent<Camera>()->isMain = false;
  auto& b = world.CreateGameObject("B");
  Camera* mainCamera = b.AddComponent<Camera>();
  // A was created first, so creation order alone would pick it. Once B is inactive, the unflagged
  // A is an accepted fallback.
  EXPECT_EQ(Camera::FindMain(world), mainCamera);
  b.SetActive(false);
  EXPECT_EQ(Camera::FindMain(world), a.GetComponent<Camera>());
  a.SetActive(false);
  EXPECT_EQ(Camera::FindMain(world), nullptr);
}
