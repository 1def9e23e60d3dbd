// The camera's line to the soldier: what stands across it fades and comes back once clear.
#include "platform/render/SightFader.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"

using namespace platform::core;
using namespace platform::render;

TEST(SightFader, SegmentAgainstABox) {
  const glm::vec3 min(-1, 0, -1), max(1, 2, 1);
  const struct {
    const char* what;
    glm::vec3 from, to;
    bool hits;
  } cases[] = {
      {"straight through", {0, 1, -5}, {0, 1, 5}, true},
      {"from above down to a point behind it", {0, 10, -10}, {0, 0.5f, 2}, true},
      {"passing beside it", {3, 1, -5}, {3, 1, 5}, false},
      {"stopping short of it", {0, 1, -5}, {0, 1, -2}, false},
      {"starting inside", {0, 1, 0}, {0, 1, 9}, true},
      {"over its top", {0, 10, -10}, {0, 3, 10}, false},
      {"along a face, parallel", {-1, 1, -5}, {-1, 1, 5}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(SightFader::SegmentHitsBox(c.from, c.to, min, max), c.hits) << c.what;
}

TEST(SightFader, WhatStandsBetweenTheCameraAndTheTargetFadesAndComesBack) {
  World world;
  MaterialLibrary library;
  library.Add({"Wall", {0.2f, 0.4f, 0.9f, 1}});
  library.Add({"Glass", {1, 1, 1, 0.5f}});
  world.SetFacility<MaterialLibrary>(&library);
  auto& cam = world.CreateGameObject("Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 20, -14});
  cam.transform().LookAt({0, 0, 0});
  cam.AddComponent<Camera>();

  auto& soldier = world.CreateGameObject("Soldier");
  soldier.transform().SetPosition({0, 0, 4});
  auto* own = soldier.AddComponent<MeshRenderer>();
  own->primary.material = "Wall";
  own->Rebuild();

  auto& camp = world.CreateGameObject("Camp");
  auto make = [&](const char* name, glm::vec3 at, const char* material) {
    auto& o = world.CreateGameObject(name, &camp.transform());
    o.transform().SetPosition(at);
    auto* r = o.AddComponent<MeshRenderer>();
    r->primary.material = material;
    r->SetShape(PrimitiveType::Box, {6, 6, 3});
    return r;
  };
  MeshRenderer* wall = make("Wall", {0, 3, 0}, "Wall");     // right in front of him
  MeshRenderer* side = make("Side", {12, 3, 0}, "Wall");    // off to the side
  MeshRenderer* glass = make("Glass", {0, 3, 1}, "Glass");  // see-through already

  auto& fader = world.CreateGameObject("Fader");
  auto* f = fader.AddComponent<SightFader>();
  f->target = &soldier;
  f->roots = {&camp, &soldier};
  f->fadedAlpha = 0.3f;
  f->fadeSpeed = 4.f;
  auto& rig = world.CreateGameObject("SoldierRig");
  f->rig = &rig;

  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);
  EXPECT_NEAR(wall->material().color.a, 0.3f, 1e-3f);
  EXPECT_NEAR(glass->material().color.a, 0.15f, 1e-3f) << "a see-through model fades from its own alpha";
  EXPECT_EQ(side->material().color.a, 1.f);
  EXPECT_EQ(own->material().color.a, 1.f) << "he never fades himself";
  // Its colour is its own: a tint while faded stays.
  wall->SetPartColor(0, {1, 0, 0, wall->material().color.a});

  // Another rig takes the camera (the camp on its way): nothing is in the way of that.
  rig.SetActive(false);
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);
  EXPECT_EQ(wall->material().color.a, 1.f);
  rig.SetActive(true);
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);
  ASSERT_NEAR(wall->material().color.a, 0.3f, 1e-3f);

  // He walks out from behind it: it comes back as it was, tint and all.
  soldier.transform().SetPosition({0, 0, -8});
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);
  EXPECT_EQ(wall->material().color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(glass->material().color.a, 0.5f);
}
