/*
 * Checks how mesh renderers resolve material names to colours and how a library swaps materials
 * across a subtree. Renderers reach the library through the world, look names up when rebuilt and
 * keep their own copy, so a tint on one leaves the others and the library unchanged. A swap
 * matches part of a material's name and goes part by part. A failed lookup is logged and counted,
 * yet the renderer stays usable.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"

using namespace platform::core;
using namespace platform::render;

namespace {
const glm::vec4 Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Grey{0.5f, 0.5f, 0.5f, 1}, Blue{0, 0, 1, 1};

struct LibraryFixture : ::testing::Test {
  World world;
  MaterialLibrary library;
  LibraryFixture() {
    library.Add({"StateEnemyGround", Red});
    library.Add({"StateWinGround", Green});
    library.Add({"PropEnemyRock", Grey});
    library.Add({"PropWinRock", Blue});
    // The library must be registered before a mesh is rebuilt, or its names could not be resolved.
    world.SetFacility<MaterialLibrary>(&library);
  }
  MeshRenderer* Mesh(GameObject& o, const char* material) {
    auto* r = o.AddComponent<MeshRenderer>();
    r->primary.material = material;
    // The name is set after AddComponent, so a rebuild is needed to look it up.
    r->Rebuild();
    return r;
  }
};
}  // namespace

TEST_F(LibraryFixture, RenderersResolveNamesAndKeepTheirOwnCopy) {
  auto& a = world.CreateGameObject("A");
  auto& b = world.CreateGameObject("B");
  MeshRenderer* ra = Mesh(a, "StateEnemyGround");
  MeshRenderer* rb = Mesh(b, "StateEnemyGround");
  EXPECT_EQ(ra->GetColor(), Red);
  ra->SetColor(Blue);  // a hit flash on one enemy
  EXPECT_EQ(ra->GetColor(), Blue);
  EXPECT_EQ(rb->GetColor(), Red);
  EXPECT_EQ(library.Find("StateEnemyGround")->color, Red);

  // A colour on the part overrides the material's, alpha 0 keeps it.
  auto& c = world.CreateGameObject("C");
  auto* rc = c.AddComponent<MeshRenderer>();
  rc->primary.material = "PropEnemyRock";
  // Alpha 1 makes this colour win, while the material name stays as it was, so swaps by name can
  // still find the part.
  rc->primary.color = {1, 1, 0, 1};
  rc->Rebuild();
  EXPECT_EQ(rc->GetColor(), glm::vec4(1, 1, 0, 1));
  EXPECT_EQ(rc->material().name, "PropEnemyRock");
}

TEST_F(LibraryFixture, SwapOnASubtreeOnly) {
  auto& state = world.CreateGameObject("State");
  auto& floor = world.CreateGameObject("Floor", &state.transform());
  auto& props = world.CreateGameObject("Props", &state.transform());
  auto& rock = world.CreateGameObject("Rock", &props.transform());
  auto& hidden = world.CreateGameObject("HiddenRock", &props.transform());
  auto& elsewhere = world.CreateGameObject("OtherStateRock");
  MeshRenderer* floorMesh = Mesh(floor, "StateEnemyGround");
  MeshRenderer* rockMesh = Mesh(rock, "PropEnemyRock");
  // The primary shape has index 0, so this added sphere is material(1).
  rockMesh->AddPart({PrimitiveType::Sphere, glm::vec3(1), glm::vec3(0, 1, 0), glm::vec3(0), "StateEnemyGround", {}});
  MeshRenderer* hiddenMesh = Mesh(hidden, "PropEnemyRock");
  hidden.SetActive(false);
  MeshRenderer* otherMesh = Mesh(elsewhere, "PropEnemyRock");

  // Content names the lose material by a part of its name, as the win swap does.
  EXPECT_EQ(library.ReplaceInChildren(props, "EnemyRock", "PropWinRock"), 2);
  EXPECT_EQ(rockMesh->material(0).name, "PropWinRock");
  EXPECT_EQ(rockMesh->material(1).name, "StateEnemyGround");  // only matching parts change
  EXPECT_EQ(hiddenMesh->material().color, Blue);              // inactive ones too
  EXPECT_EQ(otherMesh->material().name, "PropEnemyRock");     // outside the subtree
  EXPECT_EQ(floorMesh->material().name, "StateEnemyGround");

  // The two matches are the floor and the sphere that the first swap left alone.
  EXPECT_EQ(library.ReplaceInChildren(state, "StateEnemyGround", "StateWinGround"), 2);
  EXPECT_EQ(floorMesh->GetColor(), Green);
  EXPECT_EQ(rockMesh->material(1).color, Green);
}

TEST_F(LibraryFixture, UnknownNamesAreLoggedNotFatal) {
  auto& o = world.CreateGameObject("O");
  LogCapture capture;
  MeshRenderer* r = Mesh(o, "NoSuchMaterial");
  EXPECT_EQ(capture.Errors(), 1);
  EXPECT_EQ(r->material().name, "NoSuchMaterial");  // drawn in the default grey, still swappable by name
  EXPECT_FALSE(r->SetMaterial("AlsoMissing"));
  // "NoSuch" does match the renderer's current name, so the 0 comes from the missing replacement:
  // nothing is changed unless the new material exists. That lookup is the third error, after
  // "NoSuchMaterial" and "AlsoMissing".
  EXPECT_EQ(library.ReplaceInChildren(o, "NoSuch", "Missing"), 0);
  EXPECT_EQ(capture.Errors(), 3);
  EXPECT_TRUE(r->SetMaterial("StateWinGround"));
  EXPECT_EQ(r->GetColor(), Green);
}

TEST(MeshRenderer, TintsBeforeAwakeSurviveActivation) {
  World world;
  auto& o = world.CreateGameObject("Inactive");
  // The object has to be inactive before the component is added, otherwise Awake would not be left
  // until after the tint.
  o.SetActive(false);
  auto* r = o.AddComponent<MeshRenderer>();
  r->SetColor(Red);
  o.SetActive(true);  // Awake runs now and must not reset the tint
  EXPECT_EQ(r->GetColor(), Red);
}

TEST(MeshRenderer, BoundsCoverEveryPart) {
  World world;
  auto& o = world.CreateGameObject("Unit");
  o.transform().SetPosition({10, 0, 0});
  auto* r = o.AddComponent<MeshRenderer>();
  r->SetShape(PrimitiveType::Capsule, {1, 3, 1});
  Bounds b = r->GetBounds();
  EXPECT_NEAR(glm::distance(b.size, glm::vec3(1, 3, 1)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(b.center, glm::vec3(10, 0, 0)), 0, 1e-4);
  r->AddPart({PrimitiveType::Box, glm::vec3(1), glm::vec3(0, 3, 0), glm::vec3(0), "", {}});
  b = r->GetBounds();
  // The capsule spans y from -1.5 to 1.5 and the box, one unit high and centred at 3, from 2.5 to
  // 3.5. Their union therefore runs from -1.5 to 3.5.
  EXPECT_NEAR(b.max().y, 3.5f, 1e-4);
  EXPECT_NEAR(b.min().y, -1.5f, 1e-4);
}

// Every renderer of a missing material asks for it: the log names each missing material
// once, however many renderers ask, and the repeats are only counted.
TEST_F(LibraryFixture, AMissingMaterialIsLoggedOncePerName) {
  LogCapture log;
  for (int i = 0; i < 50; ++i) {
    auto& o = world.CreateGameObject("Prop" + std::to_string(i));
    // Odd numbers ask for the rock and even ones for the tree, 25 each: two names give two errors,
    // while all 50 misses are counted.
    Mesh(o, i % 2 ? "NoSuchRock" : "NoSuchTree");
  }
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("Can't find material: NoSuchRock"));
  EXPECT_TRUE(log.Contains("Can't find material: NoSuchTree"));
  EXPECT_EQ(library.MissedLookups(), 50);
  EXPECT_EQ(library.Find("StateWinGround")->color, Green);
}
