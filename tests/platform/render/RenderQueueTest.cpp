/*
 * Exercises the gathering of a frame's drawables and the frame loop of a renderer that draws
 * nothing. Scenes are built from coloured boxes; Collect sorts them into per-shape instance groups
 * and a transparent list, and Cull then trims those lists against the camera's matrix and,
 * optionally, a shadow map's. Within a group the order carries meaning: shadow-only casters come
 * first, then visible casters, then instances that cast no shadow, so the counts shadowOnly and
 * casters act as boundaries. Cull works on what Collect left, so Collect has to run before it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderQueue.h"

using namespace platform::core;
using namespace platform::render;

namespace {
// Sets no shape, so the tests rely on a new MeshRenderer being a box. The alpha of the colour
// decides where Collect puts it: 1 goes to the box group, 0.5 to the transparent list, 0 to
// neither.
MeshRenderer* Box(World& world, const char* name, glm::vec3 position, glm::vec4 color, Transform* parent = nullptr) {
  auto& o = world.CreateGameObject(name, parent);
  o.transform().SetPosition(position);
  auto* r = o.AddComponent<MeshRenderer>();
  r->SetColor(color);
  return r;
}
}  // namespace

TEST(RenderQueue, CollectsWhatIsActiveGroupedAndSorted) {
  World world;
  auto& cam = world.CreateGameObject("Camera");
  cam.AddComponent<Camera>();
  cam.transform().SetPosition({0, 0, -10});
  auto& sun = world.CreateGameObject("Sun");
  DirectionalLight* light = sun.AddComponent<DirectionalLight>();

  Box(world, "Shown", {0, 0, 0}, {1, 0, 0, 1});
  MeshRenderer* ground = Box(world, "Ground", {0, -1, 0}, {0, 1, 0, 1});
  // The material is edited as a copy, so the change takes effect only through SetMaterial.
  Material noShadow = ground->material();
  noShadow.castShadows = false;
  ground->SetMaterial(noShadow);
  Box(world, "Caster2", {1, 0, 0}, {1, 1, 0, 1});
  MeshRenderer* disabled = Box(world, "Disabled", {2, 0, 0}, {1, 1, 1, 1});
  // Two ways of being left out are covered: a disabled component on an active object here, and an
  // enabled one under an inactive parent below.
  disabled->SetEnabled(false);
  auto& parent = world.CreateGameObject("InactiveParent");
  Box(world, "UnderInactive", {3, 0, 0}, {1, 1, 1, 1}, &parent.transform());
  parent.SetActive(false);
  Box(world, "GlassNear", {0, 0, -5}, {1, 1, 1, 0.5f});
  Box(world, "GlassFar", {0, 0, 5}, {1, 1, 1, 0.5f});
  Box(world, "Invisible", {0, 0, 6}, {1, 1, 1, 0.f});
  // The persistent scene is drawn too.
  auto& kept = world.CreateGameObject("Kept");
  kept.AddComponent<MeshRenderer>();
  world.DontDestroyOnLoad(kept);

  RenderQueue queue;
  queue.Collect(world);
  EXPECT_EQ(queue.camera, cam.GetComponent<Camera>());
  EXPECT_EQ(queue.light, light);
  const auto& boxes = queue.groups[static_cast<size_t>(PrimitiveType::Box)];
  ASSERT_EQ(boxes.instances.size(), 4u);  // Shown, Ground, Caster2, Kept
  // Ground was created second but must come last: the first three instances are the casters, so a
  // shadow pass can take them as one run from the start.
  EXPECT_EQ(boxes.casters, 3u);
  EXPECT_EQ(boxes.instances.back().color, glm::vec4(0, 1, 0, 1));  // the non-caster sits after the casters
  ASSERT_EQ(queue.transparent.size(), 2u);
  // Blending needs back-to-front order. From the camera at z = -10, GlassFar at z = 5 is 15 away
  // and GlassNear at z = -5 only 5, so GlassFar leads although it was created later.
  EXPECT_GT(queue.transparent[0].depth, queue.transparent[1].depth);  // far first
  EXPECT_NEAR(queue.transparent[0].instance.model[3].z, 5, 1e-5);

  // Collecting again starts from scratch.
  queue.Collect(world);
  EXPECT_EQ(queue.groups[0].instances.size(), 4u);
}

// The camera is added after Install, so the renderer has to find it during a frame. That frame
// also hands the camera the renderer's size, 400 by 800.
TEST(NullRenderer, RunsTheFrameWithoutDrawing) {
  World world;
  NullRenderer renderer({400, 800});
  renderer.Install(world);
  EXPECT_EQ(world.Facility<Renderer>(), &renderer);
  auto& cam = world.CreateGameObject("Camera");
  Camera* camera = cam.AddComponent<Camera>();
  int hookRuns = 0;
  renderer.AddDrawHook([&](Renderer& r) {
    ++hookRuns;
    r.DrawRect({0, 0, 10, 10}, {1, 1, 1, 1});
    r.DrawText({0, 0}, 20, {1, 1, 1, 1}, "Level 3");
  });
  world.Frame(0.016f);
  world.Frame(0.016f);
  EXPECT_EQ(hookRuns, 0) << "hooks only draw: skipped";
  EXPECT_EQ(renderer.frameCount(), 2);
  EXPECT_EQ(renderer.mainCamera(), camera);
  EXPECT_EQ(camera->pixelWidth(), 400);
  EXPECT_EQ(camera->pixelHeight(), 800);
  EXPECT_TRUE(renderer.screenBatch().empty());
  // Text is still measured, for layout.
  EXPECT_GT(renderer.MeasureText(20, "Level 3").x, 20);

  // A camera switched off is replaced by the next one the frame finds.
  auto& other = world.CreateGameObject("Other");
  Camera* second = other.AddComponent<Camera>();
  cam.SetActive(false);
  world.Frame(0.016f);
  EXPECT_EQ(renderer.mainCamera(), second);

  // Three frames have run by now. The one after Uninstall no longer reaches the renderer, so its
  // count stays at 3.
  renderer.Uninstall();
  EXPECT_EQ(world.Facility<Renderer>(), nullptr);
  world.Frame(0.016f);
  EXPECT_EQ(renderer.frameCount(), 3);
}

TEST(RenderQueue, CullKeepsWhatTheCameraOrTheShadowMapCanSee) {
  // A camera at -10 looking along +Z (50 degrees high); a sun's map that covers x in [-30, 30].
  World world;
  auto& cam = world.CreateGameObject("Camera");
  Camera* camera = cam.AddComponent<Camera>();
  cam.transform().SetPosition({0, 0, -10});
  // shadowOnly marks a box that is outside the view but kept because its shadow may fall into it;
  // such a case also counts as drawn, meaning it stays in the group.
  struct Case {
    const char* name;
    glm::vec3 position, size;
    bool castsShadow;
    bool drawn, shadowOnly;
  };
  const Case cases[] = {
      {"in front", {0, 0, 0}, {1, 1, 1}, true, true, false},
      {"behind the camera", {0, 0, -20}, {1, 1, 1}, false, false, false},
      {"far to the side", {40, 0, 0}, {1, 1, 1}, false, false, false},
      {"past the far plane", {0, 0, 500}, {1, 1, 1}, false, false, false},
      // Its centre is out of view, its long side reaches in.
      {"a long wall beside", {14, 0, 0}, {20, 1, 1}, false, true, false},
      {"a tower just out of view", {12, 0, 0}, {1, 1, 1}, true, true, true},
      {"a tower out of the sun's map", {45, 0, 0}, {1, 1, 1}, true, false, false},
  };
  for (const Case& c : cases) {
    MeshRenderer* r = Box(world, c.name, c.position, {1, 0, 0, 1});
    r->SetShape(PrimitiveType::Box, c.size);
    Material m = r->material();
    m.castShadows = c.castsShadow;
    r->SetMaterial(m);
  }
  Box(world, "glass behind", {0, 0, -20}, {1, 1, 1, 0.5f});
  Box(world, "glass in front", {0, 0, 5}, {1, 1, 1, 0.5f});
  // The sun looks straight down from y = 50, so the up vector is +Z; +Y would be parallel to the
  // view direction and give no valid matrix.
  const glm::mat4 sun = glm::orthoLH_NO(-30.f, 30.f, -30.f, 30.f, 1.f, 100.f) *
                        glm::lookAtLH(glm::vec3(0, 50, 0), glm::vec3(0), glm::vec3(0, 0, 1));

  RenderQueue queue;
  queue.Collect(world);
  queue.Cull(camera->ViewProjectionMatrix(), &sun);
  const auto& boxes = queue.groups[static_cast<size_t>(PrimitiveType::Box)];
  // Finds a case by the translation column of its model matrix, which works because no two cases
  // share a position. The index is returned because its place relative to shadowOnly and casters
  // is what gets checked.
  auto find = [&](const glm::vec3& p) -> std::optional<size_t> {
    for (size_t i = 0; i < boxes.instances.size(); ++i)
      if (glm::length(glm::vec3(boxes.instances[i].model[3]) - p) < 1e-4f) return i;
    return std::nullopt;
  };
  size_t kept = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<size_t> at = find(c.position);
    EXPECT_EQ(at.has_value(), c.drawn);
    if (!at) continue;
    ++kept;
    EXPECT_EQ(*at < boxes.shadowOnly, c.shadowOnly);
    EXPECT_EQ(*at < boxes.casters, c.castsShadow);
  }
  // Matching the tally rules out leftovers that belong to no case.
  EXPECT_EQ(boxes.instances.size(), kept);
  ASSERT_EQ(queue.transparent.size(), 1u);
  EXPECT_NEAR(queue.transparent[0].instance.model[3].z, 5, 1e-5);
  // Four opaque boxes and the glass behind the camera; the shadow-only tower is not counted as
  // culled.
  EXPECT_EQ(queue.culled, 5u);

  // Without shadows no caster is kept for the map alone.
  queue.Collect(world);
  // The queue was collected afresh because the first Cull had removed entries. With no sun matrix
  // the tower just out of view goes too, leaving the box in front and the long wall.
  queue.Cull(camera->ViewProjectionMatrix(), nullptr);
  EXPECT_EQ(queue.groups[static_cast<size_t>(PrimitiveType::Box)].shadowOnly, 0u);
  EXPECT_EQ(queue.groups[static_cast<size_t>(PrimitiveType::Box)].instances.size(), 2u);
}
