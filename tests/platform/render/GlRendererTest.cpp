// Renders a tiny scene through a real GL context (SDL offscreen + EGL + Mesa), writes a
// screenshot and reads it back. Skipped only when no GL context can be made at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <filesystem>
#include <memory>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/sdl/Window.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

using namespace platform::core;
using namespace platform::render;

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  glm::ivec3 At(glm::vec2 p) const {
    const int x = std::clamp(static_cast<int>(p.x), 0, width - 1), y = std::clamp(static_cast<int>(p.y), 0, height - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

Image Load(const std::string& path) {
  Image img;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
  if (data) {
    img.rgba.assign(data, data + static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
    stbi_image_free(data);
  }
  return img;
}

struct GlFixture : ::testing::Test {
  World world;
  MaterialLibrary library;
  Window window;
  std::unique_ptr<GlRenderer> renderer;
  Camera* camera = nullptr;
  GameObject* box = nullptr;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef __SANITIZE_ADDRESS__
    // Mesa keeps allocations it never frees and is unloaded before the leak report, so its
    // leaks cannot be told apart by module; the GL tests' allocations are left out instead.
    __lsan_disable();
#endif
    WindowSettings settings;
    settings.size = {360, 640};
    settings.vsync = false;
    if (!window.Open(settings)) GTEST_SKIP() << "No GL context: " << window.lastError();
    renderer = GlRenderer::Create(window);
    ASSERT_NE(renderer, nullptr);
    renderer->Install(world);

    library.Add({"Ground", {0.85f, 0.85f, 0.8f, 1}});
    library.Add({"Red", {0.9f, 0.1f, 0.1f, 1}});
    world.SetFacility<MaterialLibrary>(&library);

    auto& cam = world.CreateGameObject("Camera");
    cam.transform().SetPosition({0, 6, -6});
    cam.transform().LookAt({0, 0.5f, 0});
    camera = cam.AddComponent<Camera>();
    auto& sun = world.CreateGameObject("Sun");
    // Shining down and towards +X: the box's shadow falls on the ground to its right.
    sun.transform().SetForward(glm::normalize(glm::vec3(1, -1, 0)));
    sun.AddComponent<DirectionalLight>();
    auto& ground = world.CreateGameObject("Ground");
    auto* groundMesh = ground.AddComponent<MeshRenderer>();
    groundMesh->primary.material = "Ground";
    groundMesh->SetShape(PrimitiveType::Plane, {30, 1, 30});
    box = &world.CreateGameObject("Box");
    box->transform().SetPosition({0, 0.5f, 0});
    auto* boxMesh = box->AddComponent<MeshRenderer>();
    boxMesh->primary.material = "Red";
    boxMesh->Rebuild();
  }
  void TearDown() override {
    if (renderer) renderer->Uninstall();
    renderer.reset();
    window.Close();
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
  }
  std::string Shot(const char* name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove(path);
    EXPECT_TRUE(renderer->SaveScreenshot(path));
    renderer->Present();
    return path;
  }
};

}  // namespace

TEST_F(GlFixture, RedBoxAppearsWhereTheCameraSeesIt) {
  for (int i = 0; i < 3; ++i) world.Frame(1.f / 60);
  const Image img = Load(Shot("render_test_box.png"));
  ASSERT_EQ(img.width, 360);
  ASSERT_EQ(img.height, 640);

  const glm::vec3 centre = camera->WorldToScreenPoint(box->transform().position());
  const glm::ivec3 c = img.At(centre);
  EXPECT_GT(c.r, 120) << c.r << "," << c.g << "," << c.b;
  EXPECT_LT(c.g, c.r / 2);
  EXPECT_LT(c.b, c.r / 2);

  // Not blank: the ground fills the corners, and a good share of the frame differs from it.
  const glm::ivec3 ground = img.At({2, 2});
  EXPECT_EQ(ground, img.At({357, 637}));
  int differing = 0;
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) differing += img.At({x, y}) != ground;
  EXPECT_GT(differing, 200);

  // The box shades the ground on the light's far side and not on its near side.
  const glm::ivec3 shadowed = img.At(glm::vec2(camera->WorldToScreenPoint({1.3f, 0, 0})));
  const glm::ivec3 lit = img.At(glm::vec2(camera->WorldToScreenPoint({-1.3f, 0, 0})));
  EXPECT_LT(shadowed.r + shadowed.g + shadowed.b, lit.r + lit.g + lit.b - 60)
      << "shadowed " << shadowed.r << " lit " << lit.r;
}

// A won floor is recoloured at run time with a shade colour of its own; one set brighter than
// the floor (white over cream) must still darken, never lighten, what lies in a shadow.
TEST_F(GlFixture, ShadowNeverLightensAFloorWhoseShadeColourIsBrighter) {
  struct Case {
    const char* name;
    glm::vec4 shadowColor;
  };
  const Case cases[] = {
      {"white shade over cream", {1, 1, 1, 1}},
      {"derived shade", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Material cream{"Ground", {0.98f, 0.95f, 0.85f, 1}};
    cream.shadowColor = c.shadowColor;
    cream.castShadows = false;
    world.Find("Ground")->GetComponent<MeshRenderer>()->SetMaterial(cream);
    for (int i = 0; i < 2; ++i) world.Frame(1.f / 60);
    const Image img = Load(Shot("render_test_cream.png"));
    const glm::ivec3 open = img.At(glm::vec2(camera->WorldToScreenPoint({-2.5f, 0, 2.f})));
    // No floor pixel anywhere outside the box is brighter than the open floor in any channel.
    const glm::vec2 boxAt(camera->WorldToScreenPoint(box->transform().position()));
    for (int y = 0; y < img.height; y += 3)
      for (int x = 0; x < img.width; x += 3) {
        if (glm::distance(glm::vec2(x, y), boxAt) < 70) continue;
        const glm::ivec3 p = img.At({x, y});
        ASSERT_LE(p.r, open.r + 2) << x << "," << y;
        ASSERT_LE(p.g, open.g + 2) << x << "," << y;
        ASSERT_LE(p.b, open.b + 2) << x << "," << y;
      }
    const glm::ivec3 shadowed = img.At(glm::vec2(camera->WorldToScreenPoint({1.3f, 0, 0})));
    EXPECT_LT(shadowed.r + shadowed.g + shadowed.b, open.r + open.g + open.b - 30);
  }
}

TEST_F(GlFixture, MaterialSwapAndOverlayShowUp) {
  world.Frame(1.f / 60);
  library.Add({"Blue", {0.1f, 0.2f, 0.95f, 1}});
  library.ReplaceInChildren(*box, "Red", "Blue");
  renderer->AddDrawHook([](Renderer& r) {
    r.DrawRect({10, 20, 40, 30}, {1, 1, 0, 1});  // top-left corner of the screen
    r.DrawText({60, 20}, 32, {0, 0, 0, 1}, "Level 12");
  });
  world.Frame(1.f / 60);
  const Image img = Load(Shot("render_test_swap.png"));
  const glm::ivec3 c = img.At(camera->WorldToScreenPoint(box->transform().position()));
  EXPECT_GT(c.b, c.r + 80);
  const glm::ivec3 rect = img.At({30, 35});
  EXPECT_GT(rect.r, 240);
  EXPECT_GT(rect.g, 240);
  EXPECT_LT(rect.b, 20);
  // Some of the text's pixels are dark.
  int dark = 0;
  for (int x = 60; x < 200; ++x)
    for (int y = 20; y < 56; ++y) dark += img.At({x, y}).r < 60;
  EXPECT_GT(dark, 50);
}

// Each pass's GL state is new to the driver the first time it is drawn with, which costs a
// software driver a compile in the middle of a frame; the renderer's start-up warm-up must have
// drawn every pass a game frame can draw.
TEST_F(GlFixture, StartUpWarmsEveryPassAFrameDraws) {
  EXPECT_TRUE(renderer->warmedPasses().all()) << renderer->warmedPasses();
  auto& glass = world.CreateGameObject("Glass");
  glass.transform().SetPosition({-1.5f, 0.5f, 0});
  glass.AddComponent<MeshRenderer>()->SetMaterial(Material{"Glass", {0.2f, 0.4f, 0.9f, 0.4f}});
  renderer->AddDrawHook([&](Renderer& r) {
    r.DrawWorldRect(r.FacingCameraMatrix(box->transform().position() + glm::vec3(0, 1.2f, 0), 0.01f),
                    {-50, -6, 100, 12}, {0.1f, 0.9f, 0.1f, 1});
    r.DrawRect({10, 20, 40, 30}, {1, 1, 0, 1});
  });
  world.Frame(1.f / 60);
  const GlRenderer::PassSet drawn = renderer->passesDrawn();
  EXPECT_TRUE(drawn.all()) << "the scene draws every pass: " << drawn;
  EXPECT_TRUE((drawn & ~renderer->warmedPasses()).none())
      << "drawn " << drawn << ", warmed " << renderer->warmedPasses();
}

TEST_F(GlFixture, ResizedWindowLetterboxesThePortraitView) {
  SDL_SetWindowSize(window.handle(), 800, 640);
  window.PumpEvents();
  const Rect vp = window.viewport();
  EXPECT_FLOAT_EQ(vp.height, 640);
  EXPECT_FLOAT_EQ(vp.width, 360);
  EXPECT_FLOAT_EQ(vp.x, 220);
  world.Frame(1.f / 60);
  EXPECT_EQ(camera->pixelWidth(), 360);
  glm::ivec2 size;
  const auto pixels = renderer->ReadPixels(&size);
  EXPECT_EQ(size, glm::ivec2(360, 640));
}

TEST(Window, ParseSize) {
  EXPECT_EQ(Window::ParseSize("720x1280"), glm::ivec2(720, 1280));
  EXPECT_EQ(Window::ParseSize("1080X1920"), glm::ivec2(1080, 1920));
  for (const char* bad : {"", "720", "x1280", "720x", "0x100", "-5x10", "720x1280x3", "abcxdef", "720 x 1280"})
    EXPECT_FALSE(Window::ParseSize(bad).has_value()) << bad;
}
