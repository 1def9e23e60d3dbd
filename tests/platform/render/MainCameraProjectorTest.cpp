/*
 * Checks a projector that looks up the world's main camera and offers its conversions with y
 * counted from the bottom of the screen. It is handed the world and not a camera, so cameras may
 * appear, go or be replaced after it is built. Without GAME_RENDER_HAS_UI these tests are not
 * compiled.
 */
#ifdef GAME_RENDER_HAS_UI

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/MainCameraProjector.h"

using namespace platform::core;
using namespace platform::render;

namespace {

Camera& MakeCamera(World& world, const char* name, glm::vec3 position) {
  auto& o = world.CreateGameObject(name);
  o.transform().SetPosition(position);
  o.transform().LookAt({0, 0, 0});
  Camera* camera = o.AddComponent<Camera>();
  // No renderer runs here to set the size, and the flipped y depends on the height of 1280.
  camera->SetPixelSize(720, 1280);
  return *camera;
}

TEST(MainCameraProjector, SeesTheMainCameraInTheInterfacesYUpPixels) {
  World world;
  Camera& camera = MakeCamera(world, "Camera", {0, 14, -9});
  MainCameraProjector projector(world);
  EXPECT_EQ(projector.screenSize(), glm::ivec2(720, 1280));
  const glm::vec3 points[] = {{0, 0, 0}, {3, 0, 4}, {-5, 1, -2}};
  for (const glm::vec3& p : points) {
    SCOPED_TRACE(p.x);
    const glm::vec3 ours = projector.WorldToScreenPoint(p);
    const glm::vec3 theirs = camera.WorldToScreenPoint(p);
    EXPECT_NEAR(ours.x, theirs.x, 1e-3);
    EXPECT_NEAR(ours.y, 1280 - theirs.y, 1e-3);
    EXPECT_NEAR(ours.z, theirs.z, 1e-4);
    // Feeding the flipped point back shows that the inverse undoes the flip before it unprojects.
    EXPECT_NEAR(glm::distance(projector.ScreenToWorldPoint(ours), p), 0, 1e-3);
  }
  // Farther along +Z is higher up the screen, as a finger pushed up the glass.
  EXPECT_GT(projector.WorldToScreenPoint({0, 0, 3}).y, projector.WorldToScreenPoint({0, 0, 0}).y);
}

TEST(MainCameraProjector, FollowsTheMainCameraAndProjectsToZeroWithoutOne) {
  World world;
  MainCameraProjector projector(world);
  EXPECT_EQ(projector.WorldToScreenPoint({1, 2, 3}), glm::vec3(0));
  EXPECT_EQ(projector.ScreenToWorldPoint({10, 20, 5}), glm::vec3(0));

  Camera& first = MakeCamera(world, "First", {0, 10, -10});
  const glm::vec3 seenByFirst = projector.WorldToScreenPoint({2, 0, 2});
  EXPECT_NEAR(seenByFirst.z, first.WorldToScreenPoint({2, 0, 2}).z, 1e-4);
  // The main scene comes again with a camera of its own.
  world.DestroyImmediate(first.gameObject());
  Camera& second = MakeCamera(world, "Second", {8, 20, 0});
  // The depths differ, about 15.56 from the first camera and 20.80 from the second, so a projector
  // still using the old camera would fail.
  EXPECT_NEAR(projector.WorldToScreenPoint({2, 0, 2}).z, second.WorldToScreenPoint({2, 0, 2}).z, 1e-4);
}

}  // namespace

#endif
