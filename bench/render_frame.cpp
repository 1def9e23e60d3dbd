// Frame time of the GL renderer at 720x1280 offscreen (Mesa's software renderer when there
// is no GPU): 200 moving three-part units with health bars, 30 particle bursts, a camp,
// state floors and a following camera rig. Reports the median and p99 frame in ms.
// RENDER_BENCH_SCREENSHOT=file.png saves the last frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraRig.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/FrameStats.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/sdl/Window.h"

using namespace platform::core;
using namespace platform::render;

namespace {

// Both the offset and the rotation of the primary shape are zero, so it sits exactly on the
// object's position. The renderer is returned so that the caller can add further parts to it or
// reach its object.
MeshRenderer* Model(World& world, const char* name, glm::vec3 position, PrimitiveType type, glm::vec3 size,
                    const char* material) {
  auto& o = world.CreateGameObject(name);
  o.transform().SetPosition(position);
  auto* r = o.AddComponent<MeshRenderer>();
  r->primary = {type, size, {0, 0, 0}, {0, 0, 0}, material, {}};
  r->Rebuild();
  return r;
}

// The world is given the address of library, so a Scene has to stay where it was built. The
// pointers in units and soldier refer to objects created through the world and are of no use after
// it.
struct Scene {
  World world;
  MaterialLibrary library;
  std::vector<GameObject*> units;
  GameObject* soldier = nullptr;

  Scene() {
    library.Add({"Grass", {0.55f, 0.8f, 0.4f, 1}, {}, false, false});
    library.Add({"EnemyGround", {0.85f, 0.5f, 0.45f, 1}, {}, false, false});
    library.Add({"Border", {0.95f, 0.95f, 0.95f, 1}});
    library.Add({"Camp", {0.3f, 0.55f, 0.95f, 1}});
    library.Add({"Roof", {0.95f, 0.8f, 0.25f, 1}});
    library.Add({"Enemy", {0.9f, 0.25f, 0.2f, 1}});
    library.Add({"EnemyHead", {1.f, 0.8f, 0.6f, 1}});
    library.Add({"Gun", {0.2f, 0.2f, 0.25f, 1}});
    library.Add({"Soldier", {0.2f, 0.7f, 0.3f, 1}});
    world.SetFacility<MaterialLibrary>(&library);

    Model(world, "Ground", {0, 0, 0}, PrimitiveType::Plane, {120, 1, 120}, "Grass");
    Model(world, "EnemyState", {0, 0.01f, 25}, PrimitiveType::Plane, {40, 1, 30}, "EnemyGround");
    for (int i = 0; i < 4; ++i) {
      const float a = static_cast<float>(i) * 1.5708f;
      const glm::vec3 size = i % 2 ? glm::vec3(0.4f, 0.4f, 30) : glm::vec3(40, 0.4f, 0.4f);
      Model(world, "Border", glm::vec3(std::cos(a) * 20, 0.2f, 25 + std::sin(a) * 15), PrimitiveType::Box, size,
            "Border");
    }
    Model(world, "Camp", {0, 1.5f, -6}, PrimitiveType::Box, {6, 3, 5}, "Camp");
    Model(world, "CampRoof", {0, 3.6f, -6}, PrimitiveType::Cone, {7, 1.6f, 7}, "Roof");
    Model(world, "FlagPole", {0, 2.5f, 38}, PrimitiveType::Cylinder, {0.2f, 5, 0.2f}, "Gun");
    Model(world, "Flag", {0.8f, 4.4f, 38}, PrimitiveType::Box, {1.6f, 1, 0.1f}, "Enemy");

    soldier = &Model(world, "Soldier", {0, 1, 2}, PrimitiveType::Capsule, {0.8f, 2, 0.8f}, "Soldier")->gameObject();
    // Each enemy has a body, a head and a gun, which makes 600 parts for the 200 units. All of
    // them start at the origin and are spread out by the first Move.
    for (int i = 0; i < 200; ++i) {
      MeshRenderer* r = Model(world, "Enemy", {0, 0, 0}, PrimitiveType::Capsule, {0.8f, 1.8f, 0.8f}, "Enemy");
      r->AddPart({PrimitiveType::Sphere, glm::vec3(0.6f), {0, 1.15f, 0}, {0, 0, 0}, "EnemyHead", {}});
      r->AddPart({PrimitiveType::Box, {0.15f, 0.15f, 0.9f}, {0.35f, 0.2f, 0.4f}, {0, 0, 0}, "Gun", {}});
      units.push_back(&r->gameObject());
    }

    auto& sun = world.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<DirectionalLight>();
    auto& cam = world.CreateGameObject("MainCamera");
    cam.AddComponent<Camera>();
    cam.AddComponent<CameraBrain>();
    auto& rigObject = world.CreateGameObject("PlayerVirtualCamera");
    // From 16 up and 11 back the line to the soldier falls by atan(16 / 11), about 55.5 degrees,
    // so a pitch of 55 keeps him near the middle of the view.
    rigObject.transform().SetEulerAngles({55, 0, 0});
    auto* rig = rigObject.AddComponent<CameraRig>();
    rig->follow = soldier;
    rig->followOffset = {0, 16, -11};
    rig->positionDamping = 0.2f;
  }

  // Positions are computed from t alone and nothing accumulates, so the same t gives the same
  // layout however many frames came before.
  void Move(float t) {
    soldier->transform().SetPosition({std::sin(t * 0.3f) * 4, 1, 6 + std::cos(t * 0.2f) * 3});
    for (size_t i = 0; i < units.size(); ++i) {
      const float k = static_cast<float>(i);
      const float a = t * 0.5f + k * 0.37f;
      // The remainders scatter the homes over x from -12 to 12 and z from 8 to 34 without a random
      // generator. Unit 4 gets 29.2 mod 24 - 12 = -6.8 and 8 + 12.4 = 20.4.
      const glm::vec3 home(std::fmod(k * 7.3f, 24.f) - 12.f, 0.9f, 8.f + std::fmod(k * 3.1f, 26.f));
      units[i]->transform().SetPosition(home + glm::vec3(std::cos(a), 0, std::sin(a)) * 1.5f);
      // On the circle the unit moves along (-sin a, cos a) in x and z. A yaw of -a turns +z, the
      // way the gun points, onto that direction.
      units[i]->transform().SetEulerAngles({0, -glm::degrees(a), 0});
    }
  }
};

// Runs as a draw hook and keeps no state: bars follow the units' current positions, and particles
// are worked out afresh from t.
void DrawEffects(Renderer& r, const Scene& scene, float t) {
  // Health bars over every unit, the way the interface's world canvases will draw them.
  for (const GameObject* unit : scene.units) {
    const glm::mat4 m = r.FacingCameraMatrix(unit->transform().position() + glm::vec3(0, 1.8f, 0), 0.01f);
    r.DrawWorldRect(m, {-50, -6, 100, 12}, {0.1f, 0.1f, 0.1f, 0.8f});
    // The fill is inset by 2 and covers 70 of the 96 units inside the frame, about 73% health. It
    // is drawn after the dark backing so that it shows on top.
    r.DrawWorldRect(m, {-48, -4, 70, 8}, {0.3f, 0.9f, 0.3f, 1});
  }
  // 30 bursts of 16 particles.
  for (int e = 0; e < 30; ++e) {
    const glm::vec3 centre(std::fmod(e * 5.7f, 20.f) - 10.f, 1.f, 8.f + std::fmod(e * 4.3f, 22.f));
    for (int p = 0; p < 16; ++p) {
      // Sixteen steps of 0.39 make 6.24 radians, just under a full circle, and adding t turns the
      // ring.
      const float a = static_cast<float>(p) * 0.39f + t;
      // Life runs from 0 up to 1 in about 0.77 s and then wraps, with neighbours 0.07 apart.
      const float life = std::fmod(t * 1.3f + p * 0.07f, 1.f);
      // The factor 0.3 + life scales the height too: at life 0.5 the particle is 0.8 out and 0.8
      // up, with size 0.35 and alpha 0.5. Alpha nears 0 as life nears 1, which hides the jump back
      // to the centre.
      r.DrawBillboard(centre + glm::vec3(std::cos(a), life * 2.f, std::sin(a)) * (0.3f + life),
                      0.5f * (1.f - life) + 0.1f, {1.f, 0.6f, 0.1f, 1.f - life}, 0.7f);
    }
  }
  r.DrawRect({0, 0, 720, 110}, {0, 0, 0, 0.35f});
  r.DrawText({24, 24}, 56, {1, 1, 1, 1}, "Level 7", FontStyle::Bold);
  r.DrawText({480, 34}, 40, {1, 0.85f, 0.2f, 1}, "12 450");
}

void BM_RenderFrame(benchmark::State& state) {
  // The last argument 0 keeps a driver already set in the environment. It must come before the
  // window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Window window;
  WindowSettings settings;
  settings.vsync = false;
  if (!window.Open(settings)) {
    state.SkipWithError(("no GL context: " + window.lastError()).c_str());
    return;
  }
  std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(window);
  if (!renderer) {
    state.SkipWithError("GL renderer set-up failed");
    return;
  }
  {
    // Declared after the renderer and in its own block, so the scene is destroyed first, while the
    // renderer and window still exist.
    Scene scene;
    renderer->Install(scene.world);
    float t = 0;
    // The hook holds scene and t by reference, so it sees each step of t made in the loops below.
    // No frame may be drawn through it once this block ends.
    renderer->AddDrawHook([&](Renderer& r) { DrawEffects(r, scene, t); });
    for (int i = 0; i < 10; ++i) {  // warm-up: meshes uploaded, buffers sized
      scene.Move(t += 1.f / 60);
      scene.world.Frame(1.f / 60);
      renderer->Finish();
    }
    FrameStats stats;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      scene.Move(t += 1.f / 60);
      scene.world.Frame(1.f / 60);
      renderer->Finish();
      // The span covers moving, the world frame and Finish but leaves out Present. The benchmark's
      // own time per iteration does include Present.
      stats.Record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      renderer->Present();
    }
    state.counters["frameMsMedian"] = stats.Median();
    state.counters["frameMsP99"] = stats.P99();
    state.counters["instances"] = static_cast<double>(renderer->queue().instanceCount);
    if (const char* shot = std::getenv("RENDER_BENCH_SCREENSHOT")) {
      // Move is not called again, so the units and particles stand as in the last timed frame.
      scene.world.Frame(1.f / 60);
      renderer->SaveScreenshot(shot);
    }
    renderer->Uninstall();
  }
}
// Wall-clock time decides when the 3 seconds are reached, since CPU time would miss waiting on the
// GPU or on other threads.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
