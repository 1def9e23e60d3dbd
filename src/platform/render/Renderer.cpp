/*
 * Runs the frame around the drawing that a subclass supplies, and turns the Draw* calls into quads
 * in two batches, one for the screen and one for the world. RenderFrame fixes the order: gather,
 * publish the camera, run the hooks, draw, clear. Calls made before the Render phase add to the
 * same batches as the hooks, but they see the camera of the frame before. World shapes are put
 * into world space on the CPU as they are added, so the batches hold finished positions.
 */
#include "platform/render/Renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <chrono>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace platform::render {

Renderer::Renderer() = default;

Renderer::~Renderer() { Uninstall(); }

Camera* Renderer::mainCamera() const { return mainCamera_.Get(); }

void Renderer::Install(core::World& world) {
  // Leaves the former world first, so that a second Install does not leave a hook behind there.
  Uninstall();
  world_ = &world;
  world.SetFacility<Renderer>(this);
  hookId = world.AddPhaseHook(core::World::Phase::Render, [this] { RenderFrame(*world_); });
}

void Renderer::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(hookId);
  // Another renderer may have been installed in the same world since; its facility entry must
  // stay.
  if (world_->Facility<Renderer>() == this) world_->SetFacility<Renderer>(nullptr);
  world_ = nullptr;
}

void Renderer::RenderFrame(core::World& world) {
  const auto start = std::chrono::steady_clock::now();
  ++frames_;
  Camera* camera = PrepareFrame(world);
  // Set before the hooks run, because billboards, ribbons and facing canvases read the camera
  // through mainCamera().
  mainCamera_ = camera;
  if (camera) {
    const glm::ivec2 size = ScreenSize();
    camera->SetPixelSize(size.x, size.y);
  }
  // Index loop on copies: a hook may add or remove hooks. Hooks only draw, so a renderer
  // that draws nothing skips them (their walks over the world are most of a headless frame).
  for (size_t i = 0; Draws() && i < drawHooks.size(); ++i) {
    // The copy keeps the function alive while it runs, even if it removes itself or the vector
    // reallocates.
    DrawHook hook = drawHooks[i].second;
    hook(*this);
  }
  DrawFrame(world);
  // Comes after DrawFrame, which still needs the batches. What is added from here on belongs to
  // the next frame.
  ClearOverlays();
  lastRenderMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int Renderer::AddDrawHook(DrawHook hook) {
  // Ids count up from 1 and are not reused, so an old id cannot remove a later hook, and 0 can
  // stand for no hook.
  drawHooks.emplace_back(nextDrawHookId, std::move(hook));
  return nextDrawHookId++;
}

void Renderer::RemoveDrawHook(int id) {
  std::erase_if(drawHooks, [&](const auto& h) { return h.first == id; });
}

// Creates the atlas at first use. The flag is set before loading, so a load that fails is not
// tried again on every call.
FontAtlas& Renderer::font() {
  if (!font_) font_ = std::make_unique<FontAtlas>();
  if (!fontTried) {
    fontTried = true;
    font_->LoadDefault();
  }
  return *font_;
}

void Renderer::DrawRect(const Rect& r, const glm::vec4& color) {
  if (!Draws()) return;
  // Both uv corners are the same point, so the whole quad samples one spot of the atlas and takes
  // its look from the colour. Corners go round from the top left: top right, bottom right, bottom
  // left.
  const glm::vec2 uv = font().solidUv();
  screen.AddQuad({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0},
                 uv, uv, OverlayBatch::PackColor(color));
}

void Renderer::DrawQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, const glm::vec4& color) {
  if (!Draws()) return;
  const glm::vec2 uv = font().solidUv();
  screen.AddQuad({a, 0}, {b, 0}, {c, 0}, {d, 0}, uv, uv, OverlayBatch::PackColor(color));
}

void Renderer::DrawSprite(const Rect& r, const Rect& uv, const glm::vec4& color) {
  if (!Draws()) return;
  screen.AddQuad({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0},
                 uv.min(), uv.max(), OverlayBatch::PackColor(color));
}

// Lays the text out in flat canvas units and, when toWorld is given, moves each glyph's corners
// into world space. The resulting w is dropped without a divide, so toWorld must be affine.
void Renderer::AddText(OverlayBatch& batch, const glm::mat4* toWorld, glm::vec2 topLeft, float size,
                       const glm::vec4& color, std::string_view text, FontStyle style) {
  const uint32_t packed = OverlayBatch::PackColor(color);
  font().Layout(style, text, topLeft, size, [&](const GlyphQuad& q) {
    glm::vec3 a(q.p0.x, q.p0.y, 0), b(q.p1.x, q.p0.y, 0), c(q.p1.x, q.p1.y, 0), d(q.p0.x, q.p1.y, 0);
    if (toWorld) {
      a = glm::vec3(*toWorld * glm::vec4(a, 1));
      b = glm::vec3(*toWorld * glm::vec4(b, 1));
      c = glm::vec3(*toWorld * glm::vec4(c, 1));
      d = glm::vec3(*toWorld * glm::vec4(d, 1));
    }
    batch.AddQuad(a, b, c, d, q.uv0, q.uv1, packed);
  });
}

void Renderer::DrawText(glm::vec2 topLeft, float size, const glm::vec4& color, std::string_view text, FontStyle style) {
  if (!Draws()) return;
  AddText(screen, nullptr, topLeft, size, color, text, style);
}

// Has no Draws() check, unlike the drawing calls: a renderer that draws nothing still measures
// text, and loads the font to do it.
glm::vec2 Renderer::MeasureText(float size, std::string_view text, FontStyle style) {
  return font().Measure(style, text, size);
}

void Renderer::DrawWorldRect(const glm::mat4& toWorld, const Rect& r, const glm::vec4& color) {
  if (!Draws()) return;
  const auto w = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
  const glm::vec2 uv = font().solidUv();
  worldOverlay.AddQuad(w(r.x, r.y), w(r.x + r.width, r.y), w(r.x + r.width, r.y + r.height), w(r.x, r.y + r.height), uv,
                       uv, OverlayBatch::PackColor(color));
}

void Renderer::DrawWorldQuad(const glm::mat4& toWorld, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d,
                             const glm::vec4& color) {
  if (!Draws()) return;
  const auto w = [&](glm::vec2 p) { return glm::vec3(toWorld * glm::vec4(p, 0, 1)); };
  const glm::vec2 uv = font().solidUv();
  worldOverlay.AddQuad(w(a), w(b), w(c), w(d), uv, uv, OverlayBatch::PackColor(color));
}

void Renderer::DrawWorldText(const glm::mat4& toWorld, glm::vec2 topLeft, float size, const glm::vec4& color,
                             std::string_view text, FontStyle style) {
  if (!Draws()) return;
  AddText(worldOverlay, &toWorld, topLeft, size, color, text, style);
}

// Without a camera the rotation is the identity. With k = 0.01, canvas point (100, 50) lands 1
// unit to the camera's right of the center and 0.5 below it.
glm::mat4 Renderer::FacingCameraMatrix(const glm::vec3& center, float k) const {
  glm::quat rotation(1, 0, 0, 0);
  if (Camera* cam = mainCamera()) rotation = cam->transform().rotation();
  const glm::vec3 right = rotation * glm::vec3(1, 0, 0), up = rotation * glm::vec3(0, 1, 0),
                  forward = rotation * glm::vec3(0, 0, 1);
  // Canvas y grows downwards, so it runs against the camera's up.
  return glm::mat4(glm::vec4(right * k, 0), glm::vec4(-up * k, 0), glm::vec4(forward * k, 0), glm::vec4(center, 1));
}

void Renderer::DrawBillboard(const glm::vec3& center, float size, const glm::vec4& color, float additive, bool square) {
  if (!Draws()) return;
  glm::quat rotation(1, 0, 0, 0);
  if (Camera* cam = mainCamera()) rotation = cam->transform().rotation();
  // Half extents, so `size` is the full edge length of the quad.
  const glm::vec3 r = rotation * glm::vec3(size * 0.5f, 0, 0), u = rotation * glm::vec3(0, size * 0.5f, 0);
  FontAtlas& f = font();
  const Rect disc = f.discUv();
  const glm::vec2 uv0 = square ? f.solidUv() : disc.min(), uv1 = square ? f.solidUv() : disc.max();
  worldOverlay.AddQuad(center - r + u, center + r + u, center + r - u, center - r - u, uv0, uv1,
                       OverlayBatch::PackColor(color, additive));
}

// Builds one quad per pair of neighbouring points, turned towards the eye. The count must be at
// least 2, which both DrawTrail overloads check: with 0, count - 1 would wrap around. `at` is
// called several times for the same index, so it must be cheap and give the same answer each time.
template <class PointAt>
void Renderer::AddRibbon(size_t count, const PointAt& at, float additive) {
  glm::vec3 eye(0, 10, -10);
  if (Camera* cam = mainCamera()) eye = cam->transform().position();
  const Rect disc = font().discUv();
  // Across the ribbon the soft disc's middle row gives a glowing edge falloff.
  const float v = disc.y + disc.height * 0.5f;
  const glm::vec2 uv0(disc.x, v), uv1(disc.x + disc.width, v);
  const auto side = [&](size_t i) {
    // The direction at a point runs from its previous to its next neighbour, clamped at the ends.
    // With three points, index 0 uses 1 - 0, index 1 uses 2 - 0 and index 2 uses 2 - 1.
    const glm::vec3 tangent = at(std::min(i + 1, count - 1)).position - at(i > 0 ? i - 1 : 0).position;
    const glm::vec3 s = glm::cross(tangent, eye - at(i).position);
    const float len = glm::length(s);
    // The cross product vanishes when neighbours coincide or the ribbon points straight at the
    // eye. The ribbon then narrows to nothing there instead of dividing by zero.
    return len > 1e-6f ? s / len * (0.5f * at(i).width) : glm::vec3(0);
  };
  glm::vec3 prevSide = side(0);
  for (size_t i = 0; i + 1 < count; ++i) {
    const TrailPoint a = at(i), b = at(i + 1);
    const glm::vec3 nextSide = side(i + 1);
    worldOverlay.AddQuad(a.position - prevSide, a.position + prevSide, b.position + nextSide, b.position - nextSide,
                         uv0, uv1, OverlayBatch::PackColor(a.color, additive),
                         OverlayBatch::PackColor(b.color, additive));
    // Neighbouring quads share this edge, so the ribbon has no gaps at its bends.
    prevSide = nextSide;
  }
}

void Renderer::DrawTrail(const glm::vec3* points, size_t count, float startWidth, float endWidth,
                         const glm::vec4& startColor, const glm::vec4& endColor, float additive) {
  if (!Draws() || count < 2 || !points) return;
  const float last = static_cast<float>(count - 1);
  AddRibbon(
      count,
      [&](size_t i) {
        // Runs from 0 at the first point to 1 at the last: of five points, the second gets 0.25,
        // so a width going from 1 to 0 is 0.75 there.
        const float t = static_cast<float>(i) / last;
        return TrailPoint{points[i], startWidth + (endWidth - startWidth) * t, glm::mix(startColor, endColor, t)};
      },
      additive);
}

void Renderer::DrawTrail(const TrailPoint* points, size_t count, float additive) {
  if (!Draws() || count < 2 || !points) return;
  AddRibbon(
      count, [&](size_t i) { return points[i]; }, additive);
}

}  // namespace platform::render
