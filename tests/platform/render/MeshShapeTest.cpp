#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

using namespace platform::core;
using namespace platform::render;

// A shape number from content that names no primitive would index past the mesh slots: it is
// drawn as a box, and the log names the object, the field and the number, once.
TEST(MeshShape, AShapeWithNoPrimitiveIsABoxAndNamed) {
  World world;
  GameObject& root = world.CreateGameObject("Tower");
  GameObject& body = world.CreateGameObject("Body", &root.transform(), nullptr, true);
  auto* renderer = body.AddComponent<MeshRenderer>();
  renderer->primary.type = static_cast<PrimitiveType>(99);
  MeshPart sphere;
  sphere.type = PrimitiveType::Sphere;
  MeshPart broken;
  broken.type = static_cast<PrimitiveType>(-1);
  renderer->parts = {sphere, broken};
  LogCapture log;
  world.FinishConstruction(body);
  ASSERT_EQ(renderer->Parts().size(), 3u);
  EXPECT_EQ(renderer->Parts()[0].meshSlot, static_cast<int>(PrimitiveType::Box));
  EXPECT_EQ(renderer->Parts()[1].meshSlot, static_cast<int>(PrimitiveType::Sphere));
  EXPECT_EQ(renderer->Parts()[2].meshSlot, static_cast<int>(PrimitiveType::Box));
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("Tower/Body: shape: 99 is no shape")) << log.Text();
  EXPECT_TRUE(log.Contains("Tower/Body: parts[1].shape: -1 is no shape")) << log.Text();
  renderer->Rebuild();
  EXPECT_EQ(log.Errors(), 2) << "repaired once, not again at each rebuild";
}
