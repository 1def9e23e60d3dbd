/*
 * Turns the screen size into a scale and a root rectangle, and keeps a layout of the canvas's
 * objects that drawing and hit tests both read. Each query goes through layout(), which first
 * brings the cached layout up to date. A moved rectangle is either laid out again at once or marks
 * the cache dirty for the next query. The caches change inside const methods, so even a read may
 * rebuild the layout.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Canvas::Canvas() : layout_(std::make_unique<CanvasLayout>()) {}

Canvas::~Canvas() = default;

glm::vec2 Canvas::screenSize() const {
  // Without an Input facility the screen counts as the reference size, which gives factor 1.
  if (const auto* input = world().Facility<input::Input>()) return glm::vec2(input->screenSize());
  return referenceResolution;
}

float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
  // Blending in log space keeps the factor symmetric: a window twice as wide and half as
  // tall as the reference gets factor 1 at match 0.5.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  const float t = std::clamp(match, 0.f, 1.f);
  // With a screen twice the reference width and the same height, match 0 gives 2, match 1 gives 1
  // and match 0.5 gives about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::scaleFactor() const {
  // Asked for at every layout query: worked out again only when what it depends on changed.
  const glm::vec2 screen = screenSize();
  if (screen != scaledFor.screen || referenceResolution != scaledFor.reference ||
      matchWidthOrHeight != scaledFor.match) {
    scaledFor = {screen, referenceResolution, matchWidthOrHeight,
                 ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight)};
  }
  return scaledFor.scale;
}

Canvas* Canvas::RootCanvasOf(const core::GameObject& object) {
  Canvas* found = nullptr;
  // The walk goes on past the first canvas found, so the topmost one wins; null when there is
  // none.
  for (const core::GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

Canvas::Frame Canvas::RootFrame() const {
  // Must come before scaledFor.screen is read, as this call refreshes it.
  const float scale = scaleFactor();
  const glm::vec2 screen = scaledFor.screen;
  const glm::vec2 size = screen / scale;
  // At 1920x1080 and scale 2 the local rectangle is 960x540, starting at (-480, -270), with its
  // origin at the screen point (960, 540).
  return {{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, {screen * 0.5f, glm::vec2(scale)}};
}

const CanvasLayout& Canvas::layout() const {
  const Frame frame = RootFrame();
  const long frameCount = world().time().frameCount;
  const bool frameChanged = frame.local != builtFrameRect.local ||
                            frame.affine.offset != builtFrameRect.affine.offset ||
                            frame.affine.scale != builtFrameRect.affine.scale;
  // Once a frame the layout is checked against the objects (a cheap walk): it is laid out
  // again in place when values changed without telling it, and built anew only when objects
  // or their parts did.
  bool stale = false;
  // The walk is skipped when a rebuild is due anyway.
  if (frameCount != builtFrame && !dirty && !frameChanged) {
    const CanvasLayout::Fit fit = layout_->Check(gameObject());
    stale = fit == CanvasLayout::Fit::Changed;
    if (fit == CanvasLayout::Fit::Moved) layout_->RelayoutAll();
  }
  if (dirty || frameChanged || stale) {
    layout_->Build(gameObject(), frame.local, frame.affine);
    dirty = false;
    builtFrameRect = frame;
  }
  // Set even when nothing was rebuilt, so later queries in this frame skip the walk; a dirty flag
  // or a changed frame still rebuilds at once.
  builtFrame = frameCount;
  return *layout_;
}

void Canvas::Relayout(const RectTransform& moved) {
  const int node = moved.layoutNode;
  const auto& nodes = layout_->nodes();
  // The stored index is used only if it still leads back to this rectangle in this layout; the
  // range tests must precede the lookup.
  if (dirty || moved.layout_ != layout_.get() || node <= 0 || node >= static_cast<int>(nodes.size()) ||
      nodes[static_cast<size_t>(node)].rectTransform.Get() != &moved) {
    dirty = true;
    return;
  }
  layout_->Relayout(node);
}

CanvasGroup::State Canvas::GroupsAbove() const {
  // Starts at the parent, since the layout is built from this object down.
  const core::GameObject* parent = gameObject().parent();
  return parent ? CanvasGroup::StateOf(*parent) : CanvasGroup::State{};
}

std::vector<DrawItem> Canvas::CollectDrawList() const {
  std::vector<DrawItem> out;
  CollectDrawList(out);
  return out;
}

void Canvas::CollectDrawList(std::vector<DrawItem>& out) const {
  if (!isActiveAndEnabled()) return;
  layout().CollectDrawList(GroupsAbove(), out);
}

void Canvas::Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const {
  if (!isActiveAndEnabled() || isWorldSpace()) return;
  const size_t first = out.size();
  layout().Raycast(screenPoint, GroupsAbove(), out);
  // Results already in the list from before this call keep their own canvas and order.
  for (size_t i = first; i < out.size(); ++i) {
    out[i].canvas = this;
    out[i].sortingOrder = sortingOrder;
  }
}

void Canvas::Visit(content::FieldVisitor& v) {
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
  dirty = true;
  // Only a root canvas registers, while OnDisable unregisters without that test.
  if (auto* events = world().Facility<EventSystem>(); events && isRootCanvas()) events->RegisterCanvas(*this);
}

void Canvas::OnDisable() {
  if (auto* events = world().Facility<EventSystem>()) events->UnregisterCanvas(*this);
}

}  // namespace platform::ui
