/*
 * Turns the draw lists of the interface canvases into renderer calls. The installed hook runs
 * DrawUi, which goes through the active world-space canvases first and the screen canvases after
 * them, so the latter land on top. For both kinds an item becomes ellipse slices, a rectangle or
 * text, and is turned from the widgets' y-up space to the renderer's y-down one. The item list and
 * the slice list are shared scratch buffers, refilled for each canvas and each ellipse.
 */
#include "platform/render/ui/UiDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WorldSpaceCanvas.h"

namespace platform::render {

namespace {

// The filled part of an image, in the widget's own y-up space.
ui::Rect FilledRect(const ui::DrawItem& item) {
  ui::Rect r = item.rect;
  if (item.imageType != ui::Image::Type::Filled) return r;
  const float fill = std::clamp(item.fillAmount, 0.f, 1.f);
  switch (item.fillMethod) {
    case ui::Image::FillMethod::Horizontal:
      // The far edge stays put, and the shift needs the full width, so it comes before the
      // narrowing: x 10, width 100 and fill 0.25 give x 85, width 25.
      if (item.fillOrigin == 1) r.x += r.width * (1 - fill);
      r.width *= fill;
      break;
    case ui::Image::FillMethod::Vertical:
      if (item.fillOrigin == 1) r.y += r.height * (1 - fill);
      r.height *= fill;
      break;
    default:
      // A radial fill is shown as a bar rising from the bottom: readable at a glance.
      r.height *= fill;
      break;
  }
  return r;
}

// Where text starts inside its rect (top-left, y down), for its alignment.
glm::vec2 TextOrigin(const Rect& rect, glm::vec2 textSize, ui::TextAnchor anchor) {
  // Relies on the anchor values running row by row from the upper left: 5 gives column 2 and row
  // 1, the middle right.
  const int a = static_cast<int>(anchor);
  const int column = a % 3;  // left, centre, right
  const int row = a / 3;     // upper, middle, lower
  glm::vec2 p{rect.x, rect.y};
  if (column == 1) p.x += (rect.width - textSize.x) * 0.5f;
  if (column == 2) p.x += rect.width - textSize.x;
  if (row == 1) p.y += (rect.height - textSize.y) * 0.5f;
  if (row == 2) p.y += rect.height - textSize.y;
  return p;
}

FontStyle StyleOf(std::string_view font) {
  return font.find("Bold") != std::string_view::npos ? FontStyle::Bold : FontStyle::Regular;
}

// Reused for every round image: no allocation per frame.
thread_local std::vector<std::array<glm::vec2, 4>> roundSlices;

void DrawScreenCanvas(Renderer& renderer, const ui::Canvas& canvas, std::vector<ui::DrawItem>& items) {
  const float screenHeight = static_cast<float>(renderer.ScreenSize().y);
  // A y-up rect is placed by its bottom edge and a y-down one by its top: on a screen 1280 high, y
  // 100 with height 50 becomes 1280 - 150 = 1130.
  auto flip = [&](const ui::Rect& r) { return Rect{r.x, screenHeight - (r.y + r.height), r.width, r.height}; };
  items.clear();
  canvas.CollectDrawList(items);
  for (const auto& item : items) {
    if (item.color.a <= 0.f) continue;
    if (item.kind == ui::DrawItem::Kind::Image && item.shape == ui::Image::Shape::Ellipse) {
      const auto down = [&](glm::vec2 p) { return glm::vec2(p.x, screenHeight - p.y); };
      // Sliced in y-up space and flipped point by point afterwards, so that the fill's origin and
      // direction keep their meaning.
      EllipseQuads(item, roundSlices);
      for (const auto& q : roundSlices) renderer.DrawQuad(down(q[0]), down(q[1]), down(q[2]), down(q[3]), item.color);
    } else if (item.kind == ui::DrawItem::Kind::Image) {
      // The fill is cut before the flip, since FilledRect takes the bottom as the start of a
      // vertical fill.
      renderer.DrawRect(flip(FilledRect(item)), item.color);
    } else if (!item.text.empty()) {
      const FontStyle style = StyleOf(item.font);
      const Rect rect = flip(item.rect);
      const glm::vec2 size = renderer.MeasureText(item.fontSize, item.text, style);
      renderer.DrawText(TextOrigin(rect, size, item.alignment), item.fontSize, item.color, item.text, style);
    }
  }
}

void DrawWorldCanvas(Renderer& renderer, const ui::WorldSpaceCanvas& canvas, std::vector<ui::DrawItem>& items) {
  const auto& t = canvas.gameObject().transform();
  // Canvas items are y up and the renderer's canvas space is y down: items are flipped below.
  // A camera-facing matrix already takes y-down points; the object's own matrix is y up, so
  // it gets a flip of its own.
  const glm::mat4 flipY(glm::vec4(1, 0, 0, 0), glm::vec4(0, -1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
  const glm::mat4 toWorld =
      canvas.faceCamera ? renderer.FacingCameraMatrix(t.position(), t.lossyScale().x) : t.localToWorldMatrix() * flipY;
  // Mirrored about the canvas's own origin, not a screen height: y 10 with height 20 becomes -30.
  auto flip = [](const ui::Rect& r) { return Rect{r.x, -(r.y + r.height), r.width, r.height}; };
  items.clear();
  canvas.CollectDrawList(items);
  for (const auto& item : items) {
    if (item.color.a <= 0.f) continue;
    if (item.kind == ui::DrawItem::Kind::Image && item.shape == ui::Image::Shape::Ellipse) {
      const auto down = [](glm::vec2 p) { return glm::vec2(p.x, -p.y); };
      EllipseQuads(item, roundSlices);
      for (const auto& q : roundSlices)
        renderer.DrawWorldQuad(toWorld, down(q[0]), down(q[1]), down(q[2]), down(q[3]), item.color);
    } else if (item.kind == ui::DrawItem::Kind::Image) {
      renderer.DrawWorldRect(toWorld, flip(FilledRect(item)), item.color);
    } else if (!item.text.empty()) {
      const FontStyle style = StyleOf(item.font);
      const Rect rect = flip(item.rect);
      const glm::vec2 size = renderer.MeasureText(item.fontSize, item.text, style);
      renderer.DrawWorldText(toWorld, TextOrigin(rect, size, item.alignment), item.fontSize, item.color, item.text,
                             style);
    }
  }
}

}  // namespace

void EllipseQuads(const ui::DrawItem& item, std::vector<std::array<glm::vec2, 4>>& quads) {
  constexpr int kSlices = 48;
  constexpr float kTau = 6.28318531f;
  quads.clear();
  const glm::vec2 centre(item.rect.x + item.rect.width * 0.5f, item.rect.y + item.rect.height * 0.5f);
  const glm::vec2 radii(item.rect.width * 0.5f, item.rect.height * 0.5f);
  // At 0 the two inner corners of each slice meet in the centre and the quad becomes a triangle;
  // at 1 the slices have no area.
  const float hole = std::clamp(item.hole, 0.f, 1.f);
  float start = 0, sweep = kTau;
  if (item.imageType == ui::Image::Type::Filled && item.fillMethod == ui::Image::FillMethod::Radial360) {
    // Angles grow counter-clockwise from the right in y-up space, so the bottom is a quarter turn
    // back. A clockwise fill therefore sweeps by a negative angle.
    static constexpr float kOrigins[] = {-0.25f, 0.f, 0.25f, 0.5f};  // of a turn
    start = kOrigins[std::clamp(item.fillOrigin, 0, 3)] * kTau;
    sweep = std::clamp(item.fillAmount, 0.f, 1.f) * kTau * (item.fillClockwise ? -1.f : 1.f);
  }
  // An empty fill leaves the list empty, and the caller draws nothing.
  if (std::abs(sweep) <= 0.f) return;
  // The slice count follows the sweep, so slices stay about equally fine: a quarter fill takes 12
  // of the 48, and a fill of 0.01 still gets one.
  const int slices = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kTau * kSlices)));
  const auto at = [&](float angle, float share) {
    return centre + glm::vec2(std::cos(angle), std::sin(angle)) * radii * share;
  };
  quads.reserve(static_cast<size_t>(slices));
  for (int i = 0; i < slices; ++i) {
    const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(slices);
    // The same formula as the next slice's a0, so neighbours share their edge without a gap.
    const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(slices);
    quads.push_back({at(a0, hole), at(a0, 1.f), at(a1, 1.f), at(a1, hole)});
  }
}

void DrawUi(Renderer& renderer, ui::EventSystem& events) {
  static thread_local std::vector<ui::DrawItem> items;  // reused: no allocation per frame
  // The cast below holds only while this list contains nothing but WorldSpaceCanvas objects.
  for (const ui::Canvas* canvas : events.WorldSpaceCanvases())
    if (canvas->isActiveAndEnabled())
      DrawWorldCanvas(renderer, static_cast<const ui::WorldSpaceCanvas&>(*canvas), items);
  for (const ui::Canvas* canvas : events.ScreenCanvases())
    if (canvas->isActiveAndEnabled()) DrawScreenCanvas(renderer, *canvas, items);
}

int InstallUiDrawing(Renderer& renderer, ui::EventSystem& events) {
  // The hook keeps a reference to the event system, which must outlive it or be preceded by the
  // hook's removal.
  return renderer.AddDrawHook([&events](Renderer& r) { DrawUi(r, events); });
}

}  // namespace platform::render
