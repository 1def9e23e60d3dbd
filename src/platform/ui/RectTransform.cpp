/*
 * Setters store a layout value, then have the root canvas lay out this object's subtree; queries
 * look up this object's node in that canvas's layout and read the result there. Without a canvas a
 * setter just stores its value, while a query logs an error and returns zeros.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/IScreenProjector.h"

namespace platform::ui {

void RectTransform::SetAnchorMin(const glm::vec2& v) {
  anchorMin_ = v;
  Relayout();
}

void RectTransform::SetAnchorMax(const glm::vec2& v) {
  anchorMax_ = v;
  Relayout();
}

// Both anchors are stored before the single relayout, so no layout sees a half-changed pair.
void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}

void RectTransform::SetPivot(const glm::vec2& v) {
  pivot_ = v;
  Relayout();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
  anchoredPosition_ = v;
  Relayout();
}

void RectTransform::SetSizeDelta(const glm::vec2& v) {
  sizeDelta_ = v;
  Relayout();
}

Canvas* RectTransform::canvas() const { return Canvas::RootCanvasOf(gameObject()); }

void RectTransform::MarkLayoutDirty() {
  if (Canvas* c = canvas()) c->MarkLayoutDirty();
}

void RectTransform::Relayout() {
  if (Canvas* c = canvas()) c->Relayout(*this);
}

int RectTransform::FindNode(Canvas*& owner) const {
  owner = canvas();
  if (!owner) {
    core::Log::Error("RectTransform on '" + gameObject().name + "' is not under a canvas");
    return -1;
  }
  const CanvasLayout& layout = owner->layout();
  const auto& nodes = layout.nodes();
  // The cached index counts only if it belongs to this layout, is in range and its node still
  // points back here; otherwise callers get -1.
  if (layout_ != &layout || layoutNode < 0 || layoutNode >= static_cast<int>(nodes.size()) ||
      nodes[static_cast<size_t>(layoutNode)].rectTransform.Get() != this)
    return -1;
  return layoutNode;
}

Rect RectTransform::rect() const {
  Canvas* owner = nullptr;
  const int node = FindNode(owner);
  return node < 0 ? Rect{} : owner->layout().nodes()[static_cast<size_t>(node)].local;
}

Rect RectTransform::screenRect() const {
  Canvas* owner = nullptr;
  const int node = FindNode(owner);
  return node < 0 ? Rect{} : owner->layout().nodes()[static_cast<size_t>(node)].rect;
}

glm::vec2 RectTransform::screenPosition() const {
  Canvas* owner = nullptr;
  const int node = FindNode(owner);
  // Local coordinates have the pivot at their origin, so the offset alone is the pivot's place.
  return node < 0 ? glm::vec2(0.f) : owner->layout().nodes()[static_cast<size_t>(node)].affine.offset;
}

void RectTransform::SetScreenPosition(const glm::vec2& point) {
  Canvas* owner = nullptr;
  const int node = FindNode(owner);
  if (node <= 0) return;  // the canvas itself is placed by the screen
  const CanvasLayout::Node& n = owner->layout().nodes()[static_cast<size_t>(node)];
  // The point is taken back into the parent's space, then measured from the anchors: (120, 80)
  // there with a reference of (100, 50) gives (20, 30).
  SetAnchoredPosition(n.parentAffine.Invert(point) - n.anchorReference);
}

bool RectTransform::PlaceAtWorldPoint(const IScreenProjector& projector, const glm::vec3& world) {
  const glm::vec3 screen = projector.WorldToScreenPoint(world);
  // A depth of exactly 0 still places the object.
  if (screen.z < 0) return false;
  SetScreenPosition({screen.x, screen.y});
  return true;
}

// The fields are passed directly, without Relayout; values written this way need MarkLayoutDirty,
// which OnEnable calls.
void RectTransform::Visit(content::FieldVisitor& v) {
  v.Field("anchorMin", anchorMin_);
  v.Field("anchorMax", anchorMax_);
  v.Field("pivot", pivot_);
  v.Field("anchoredPosition", anchoredPosition_);
  v.Field("sizeDelta", sizeDelta_);
}

}  // namespace platform::ui
