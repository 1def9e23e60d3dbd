// What the game and the other engine libraries draw through, published as the world's
// Renderer facility by Install. Each frame, in World::Phase::Render, it finds the main
// camera and the sun, runs the draw hooks, and draws the active mesh renderers of every
// loaded scene, then the world-space overlay (world canvases, particles, trails), then
// the screen overlay (the interface canvas). GlRenderer draws with OpenGL ES 3.0;
// NullRenderer runs the same frame and draws nothing (headless runs).
//
// The Draw* calls are immediate: anything added during a frame, from a component's
// Update or from a draw hook, is drawn at that frame's end and then forgotten.
// Screen space is the game's viewport in pixels, origin top-left, y down.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/Rect.h"

namespace platform::core {
class World;
}

namespace platform::render {

class Camera;
class DirectionalLight;

class Renderer {
 public:
  using DrawHook = std::function<void(Renderer&)>;

  Renderer();
  // Uninstalls; destroy the renderer before the world it is installed in.
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Becomes the world's Renderer facility and draws in its Render phase.
  void Install(core::World& world);
  void Uninstall();
  // One frame's drawing; Install calls it from the Render phase.
  void RenderFrame(core::World& world);
  // Shows the frame (swaps buffers); a pending screenshot is written first.
  virtual void Present() {}
  // Waits until the driver has drawn the last presented frame. The frame loop calls it before
  // it starts a frame and times the frame from there: a frame never queues behind the pixels
  // of the one before (which made one frame in two or three stall while the driver could not
  // keep up), nor shares the cores with the driver's threads drawing them.
  virtual void AwaitPresentedFrame() {}
  // Writes the last rendered frame as a PNG; false with an error when nothing can be read.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Saves a screenshot at the next Present, before the frame is shown.
  void RequestScreenshot(const std::string& path) { screenshotPath = path; }

  // The game viewport in pixels (720x1280 unless the window says otherwise).
  virtual glm::ivec2 ScreenSize() const = 0;
  // The camera and light of the last frame (null before the first frame or when missing).
  Camera* mainCamera() const;

  // Hooks run every frame before the overlays are drawn: the interface and the particle
  // systems push their draw lists from here. Returns an id for RemoveDrawHook.
  int AddDrawHook(DrawHook hook);
  void RemoveDrawHook(int id);

  // Screen overlay, in pixels.
  void DrawRect(const Rect& rect, const glm::vec4& color);
  // Any four corners in order around them (a triangle when two are the same): round shapes.
  void DrawQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, const glm::vec4& color);
  // A part of the atlas (uv rectangle in 0..1) stretched over rect, tinted by color.
  void DrawSprite(const Rect& rect, const Rect& uv, const glm::vec4& color);
  // `size` is the line height from ascent to descent, in pixels.
  void DrawText(glm::vec2 topLeft, float size, const glm::vec4& color, std::string_view text,
                FontStyle style = FontStyle::Regular);
  glm::vec2 MeasureText(float size, std::string_view text, FontStyle style = FontStyle::Regular);

  // World-space canvases: `toWorld` maps a canvas point (x right, y down, z = 0) to world
  // space; rects and text are given in canvas units. Depth-tested against the scene.
  void DrawWorldRect(const glm::mat4& toWorld, const Rect& rect, const glm::vec4& color);
  void DrawWorldText(const glm::mat4& toWorld, glm::vec2 topLeft, float size, const glm::vec4& color,
                     std::string_view text, FontStyle style = FontStyle::Regular);
  void DrawWorldQuad(const glm::mat4& toWorld, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d,
                     const glm::vec4& color);
  // A canvas matrix centred on `center` that faces the main camera (using its up
  // direction), `worldUnitsPerCanvasUnit` metres per canvas unit.
  glm::mat4 FacingCameraMatrix(const glm::vec3& center, float worldUnitsPerCanvasUnit) const;

  // Particles and trails: camera-facing soft discs (or squares) and ribbons.
  // additive 0 blends normally, 1 adds light (sparks, fire).
  void DrawBillboard(const glm::vec3& center, float size, const glm::vec4& color, float additive = 0.f,
                     bool square = false);
  // A ribbon through the points (at least 2), its width and colour running from start to end.
  void DrawTrail(const glm::vec3* points, size_t count, float startWidth, float endWidth, const glm::vec4& startColor,
                 const glm::vec4& endColor, float additive = 0.f);
  // The same with a width and a colour at every point.
  struct TrailPoint {
    glm::vec3 position;
    float width;
    glm::vec4 color;
  };
  void DrawTrail(const TrailPoint* points, size_t count, float additive = 0.f);

  FontAtlas& font();
  const OverlayBatch& screenBatch() const { return screen; }
  const OverlayBatch& worldBatch() const { return worldOverlay; }
  // Frames rendered since creation.
  long frameCount() const { return frames_; }
  // Milliseconds the last RenderFrame took on this thread (gathering, draw hooks and GL calls;
  // the driver may go on drawing after it).
  double lastRenderMs() const { return lastRenderMs_; }
  // The world the renderer is installed in, or null.
  core::World* installedWorld() const { return world_; }

 protected:
  // False for a renderer that draws nothing: the Draw* calls then cost nothing.
  virtual bool Draws() const = 0;
  // Gathers the frame and returns its main camera (null when there is none).
  virtual Camera* PrepareFrame(core::World& world) = 0;
  // Draws the gathered frame; the overlay batches are cleared after it.
  virtual void DrawFrame(core::World& world) = 0;
  std::string TakeScreenshotRequest() { return std::exchange(screenshotPath, std::string()); }
  // Forgets what the Draw* calls added (RenderFrame does so after each frame).
  void ClearOverlays() {
    screen.Clear();
    worldOverlay.Clear();
  }

 private:
  template <class PointAt>
  void AddRibbon(size_t count, const PointAt& at, float additive);
  void AddText(OverlayBatch& batch, const glm::mat4* toWorld, glm::vec2 topLeft, float size, const glm::vec4& color,
               std::string_view text, FontStyle style);

  core::World* world_ = nullptr;
  int hookId = 0;
  std::vector<std::pair<int, DrawHook>> drawHooks;
  int nextDrawHookId = 1;
  OverlayBatch screen, worldOverlay;
  std::unique_ptr<FontAtlas> font_;
  bool fontTried = false;
  core::WeakRef<Camera> mainCamera_;
  std::string screenshotPath;
  long frames_ = 0;
  double lastRenderMs_ = 0;
};

}  // namespace platform::render
