// The overlay and effect drawing calls, checked on the vertices they produce (no GL).
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#ifdef GAME_RENDER_HAS_ANIM
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TrailLine.h"
#include "platform/render/anim/AnimDrawing.h"
#endif

using namespace platform::core;
using namespace platform::render;

namespace {
// Collects like a drawing renderer and keeps the last frame's vertices.
struct CapturingRenderer : Renderer {
  std::vector<OverlayVertex> screen, world;
  bool SaveScreenshot(const std::string&) override { return false; }
  glm::ivec2 ScreenSize() const override { return {720, 1280}; }
  bool Draws() const override { return true; }
  Camera* PrepareFrame(World& w) override { return Camera::FindMain(w); }
  void DrawFrame(World&) override {
    screen = screenBatch().vertices();
    world = worldBatch().vertices();
  }
};

struct OverlayFixture : ::testing::Test {
  World world;
  CapturingRenderer renderer;
  GameObject& cam = world.CreateGameObject("Camera");
  OverlayFixture() {
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 10, -10});
    cam.transform().LookAt({0, 0, 0});
    renderer.Install(world);
  }
};
}  // namespace

TEST(OverlayBatch, PackColorPremultipliesAndAdds) {
  EXPECT_EQ(OverlayBatch::PackColor({1, 0, 0, 1}), 0xFF0000FFu);
  EXPECT_EQ(OverlayBatch::PackColor({1, 1, 1, 0.5f}), 0x80808080u);
  EXPECT_EQ(OverlayBatch::PackColor({1, 1, 1, 0.5f}, 1.f), 0x00808080u);  // additive: colour kept, no alpha
  EXPECT_EQ(OverlayBatch::PackColor({2, -1, 0, 1}), 0xFF0000FFu);         // clamped
}

TEST_F(OverlayFixture, TextAndRectsAreScreenPixelsAndForgottenAfterTheFrame) {
  ASSERT_TRUE(renderer.font().loaded()) << "DejaVu fonts missing (fonts-dejavu-core)";
  renderer.DrawRect({10, 20, 100, 50}, {1, 1, 1, 1});
  world.Frame(0.016f);
  ASSERT_EQ(renderer.screen.size(), 6u);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : renderer.screen) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  EXPECT_EQ(glm::vec2(lo), glm::vec2(10, 20));
  EXPECT_EQ(glm::vec2(hi), glm::vec2(110, 70));

  renderer.AddDrawHook([](Renderer& r) { r.DrawText({100, 200}, 40, {1, 1, 1, 1}, "Wave 2/5\nGo"); });
  world.Frame(0.016f);
  // "Wave 2/5" has 7 visible glyphs, "Go" 2; the space makes no quad.
  EXPECT_EQ(renderer.screen.size(), 9u * 6);
  const glm::vec2 size = renderer.MeasureText(40, "Wave 2/5\nGo");
  for (const auto& v : renderer.screen) {
    EXPECT_GE(v.position.x, 100 - 1);
    EXPECT_LE(v.position.x, 100 + size.x + 1);
    EXPECT_GE(v.position.y, 200 - 1);
    EXPECT_LE(v.position.y, 200 + size.y + 1);
  }
  EXPECT_GT(size.y, 79.f);  // two lines of 40
  EXPECT_GT(renderer.MeasureText(40, "Wave 2/5", FontStyle::Bold).x, renderer.MeasureText(40, "Wave 2/5").x);
  // UTF-8: a two-byte character is one glyph, as wide as its plain letter.
  EXPECT_NEAR(renderer.MeasureText(40, "\xC3\xA9").x, renderer.MeasureText(40, "e").x, 0.5f);
}

TEST_F(OverlayFixture, WorldCanvasFacesTheCamera) {
  world.Frame(0.016f);  // finds the camera
  const glm::vec3 centre(3, 2, 1);
  const glm::mat4 m = renderer.FacingCameraMatrix(centre, 0.01f);
  renderer.DrawWorldRect(m, {-50, -10, 100, 20}, {0, 1, 0, 1});
  renderer.DrawBillboard({0, 1, 0}, 2.f, {1, 1, 1, 1});
  world.Frame(0.016f);
  ASSERT_EQ(renderer.world.size(), 12u);
  const glm::vec3 a = renderer.world[0].position, b = renderer.world[1].position, c = renderer.world[2].position;
  // A 1 m wide, 0.2 m tall bar around the centre, in a plane facing the camera.
  EXPECT_NEAR(glm::distance(a, b), 1.f, 1e-4);
  EXPECT_NEAR(glm::distance(b, c), 0.2f, 1e-4);
  EXPECT_NEAR(glm::distance((a + c) * 0.5f, centre), 0, 1e-4);
  EXPECT_NEAR(std::abs(glm::dot(glm::normalize(glm::cross(b - a, c - a)), cam.transform().forward())), 1, 1e-4);
  // Canvas y runs down: the first corner (top) is above the third (bottom).
  EXPECT_GT(a.y, c.y);
}

TEST_F(OverlayFixture, TrailRibbonHasAQuadPerSegment) {
  const glm::vec3 points[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1}, {3, 1, 1}};
  renderer.DrawTrail(points, 4, 0.4f, 0.f, {1, 1, 1, 1}, {1, 1, 1, 0});
  renderer.DrawTrail(points, 1, 0.4f, 0.f, {1, 1, 1, 1}, {1, 1, 1, 0});  // too short: nothing
  world.Frame(0.016f);
  ASSERT_EQ(renderer.world.size(), 3u * 6);
  EXPECT_NEAR(glm::distance(renderer.world[0].position, renderer.world[1].position), 0.4f, 1e-4);
  EXPECT_EQ(renderer.world.back().color >> 24, 0u);  // the tail fades out
}

#ifdef GAME_RENDER_HAS_ANIM
TEST_F(OverlayFixture, ParticlesAndTrailsOfTheAnimationLibraryAreDrawn) {
  InstallAnimDrawing(renderer);
  auto& fx = world.CreateGameObject("Fx");
  auto* effect = fx.AddComponent<platform::anim::ParticleEffect>();
  effect->rateOverTime = 0;
  effect->Emit(5);
  effect->Simulate(0.01f);
  ASSERT_EQ(effect->particles().size(), 5u);
  auto& bullet = world.CreateGameObject("Bullet");
  bullet.AddComponent<platform::anim::TrailLine>();
  for (int i = 0; i < 4; ++i) {
    bullet.transform().SetPosition({static_cast<float>(i), 1, 0});
    world.Frame(0.016f);
  }
  const size_t withBoth = renderer.world.size();
  EXPECT_GE(withBoth, (5u + 2u) * 6);
  fx.SetActive(false);
  bullet.SetActive(false);
  world.Frame(0.016f);
  EXPECT_TRUE(renderer.world.empty());
}
#endif
