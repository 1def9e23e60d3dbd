/*
 * Flattens the object tree below a canvas root into nodes_ by a depth-first walk, so a subtree is
 * one contiguous index range closed by its end. Build must run before anything else; it also sizes
 * rects, live_ and resolvedIn, which share the node indices. Check then compares live objects with
 * the recorded values, and Relayout or RelayoutAll rewrite geometry in place without touching the
 * node order. Raycast and CollectDrawList each open a query and go through Resolve, which caches
 * activity and group state in mutable arrays, so two queries must not overlap on one layout.
 */
#include "platform/ui/CanvasLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// An axis with zero scale is divided by 1 instead, which avoids a division by zero and yields p -
// offset there. With offset 10 and scale 2, p = 30 gives 10.
glm::vec2 CanvasLayout::Affine::Invert(const glm::vec2& p) const {
  const glm::vec2 s{scale.x != 0 ? scale.x : 1.f, scale.y != 0 ? scale.y : 1.f};
  return (p - offset) / s;
}

Rect CanvasLayout::Affine::Apply(const Rect& r) const {
  // A negative scale swaps the corners, so they are sorted again to keep the size non-negative.
  // With scale -1 and offset 0, the span 2 to 5 maps to -2 and -5, giving x = -5 and width 3.
  const glm::vec2 a = Apply(r.min()), b = Apply(r.max());
  const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

CanvasLayout::Node CanvasLayout::MakeNode(core::GameObject& object, int index) {
  Node n;
  n.object = &object;
  RectTransform* rt = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
  core::TypeCasts& casts = object.world().casts();
  for (const auto& c : object.components()) {
    core::Component* raw = c.get();
    // The first component of each kind wins; later ones of the same kind are passed over.
    if (!rt) rt = casts.Cast<RectTransform>(raw);
    if (!graphic) graphic = casts.Cast<Graphic>(raw);
    if (!group) group = casts.Cast<CanvasGroup>(raw);
    if (!button) button = casts.Cast<Button>(raw);
  }
  n.rectTransform = rt;
  n.graphic = graphic;
  n.group = group;
  n.button = button;
  n.componentCount = object.components().size();
  // The back link lets the RectTransform name its own node, so index must be the position the node
  // is about to take in nodes_.
  if (rt) {
    rt->layout_ = this;
    rt->layoutNode = index;
  }
  return n;
}

void CanvasLayout::Build(core::GameObject& root, const Rect& rootLocal, const Affine& rootAffine) {
  nodes_.clear();
  Node n = MakeNode(root, 0);
  n.affine = rootAffine;
  n.parentAffine = rootAffine;
  n.local = rootLocal;
  n.rect = rootAffine.Apply(rootLocal);
  nodes_.push_back(std::move(n));
  for (size_t i = 0; i < root.children().size(); ++i) AddSubtree(*root.children()[i], 0);
  nodes_[0].end = static_cast<int>(nodes_.size());
  rects.clear();
  for (const Node& node : nodes_) rects.push_back(node.rect);
  // Marks start at 0 and BeginQuery raises query to at least 1 before any Resolve, so a fresh
  // entry never passes for a resolved one.
  live_.assign(nodes_.size(), {});
  resolvedIn.assign(nodes_.size(), 0);
  query = 0;
}

// The parent must already be placed, since its local rectangle and affine are read here. Along one
// axis, take a parent 200 wide with local minimum -100, both anchors and the pivot at 0.5,
// sizeDelta 50 and position 10: both anchor points fall on 0, the size is 50, the pivot lands on
// 10 and local runs from -25 to 25.
void CanvasLayout::Place(Node& n, const Node& p, const core::GameObject& object) {
  const RectTransform* rt = n.rectTransform.Get();
  // An object without a RectTransform fills its parent.
  n.anchorMin = rt ? rt->anchorMin() : glm::vec2(0.f);
  n.anchorMax = rt ? rt->anchorMax() : glm::vec2(1.f);
  n.pivot = rt ? rt->pivot() : glm::vec2(0.5f);
  n.position = rt ? rt->anchoredPosition() : glm::vec2(0.f);
  n.sizeDelta = rt ? rt->sizeDelta() : glm::vec2(0.f);
  n.localScale = object.transform().localScale();
  n.localRotation = object.transform().localRotation();

  const glm::vec2 minPoint = p.local.min() + n.anchorMin * p.local.size();
  const glm::vec2 maxPoint = p.local.min() + n.anchorMax * p.local.size();
  // sizeDelta is added to the span between the anchors, so with anchors 0 and 1 in a parent 200
  // wide, -20 gives 180.
  const glm::vec2 size = maxPoint - minPoint + n.sizeDelta;
  n.anchorReference = glm::mix(minPoint, maxPoint, n.pivot);
  const glm::vec2 pivotInParent = n.anchorReference + n.position;
  n.parentAffine = p.affine;
  n.affine = {p.affine.Apply(pivotInParent), p.affine.scale * glm::vec2(n.localScale)};
  n.local = {-n.pivot.x * size.x, -n.pivot.y * size.y, size.x, size.y};
  n.rect = n.affine.Apply(n.local);
  const glm::quat& turn = n.localRotation;
  // Only the z turn is summed, and it never enters the affine: rect stays the unrotated rectangle.
  // The identity test skips the Euler conversion for unturned objects.
  n.rotation = p.rotation + (turn == glm::quat(1, 0, 0, 0) ? 0.f : core::QuatToEuler(turn).z);
}

void CanvasLayout::AddSubtree(core::GameObject& object, int parent) {
  // The index is kept rather than a reference, because adding the children can reallocate nodes_.
  const int index = static_cast<int>(nodes_.size());
  Node n = MakeNode(object, index);
  n.parent = parent;
  Place(n, nodes_[static_cast<size_t>(parent)], object);
  nodes_.push_back(std::move(n));
  for (size_t i = 0; i < object.children().size(); ++i) AddSubtree(*object.children()[i], index);
  // Known only once all descendants are in: a node at index 3 with two leaf children gets end 6.
  nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

void CanvasLayout::Relayout(int index) {
  if (index <= 0 || index >= static_cast<int>(nodes_.size())) return;  // the root is placed by the canvas
  const int end = nodes_[static_cast<size_t>(index)].end;
  // Parents come before their children in the range, so each node is placed against a parent that
  // is already up to date.
  for (int i = index; i < end; ++i) {
    Node& n = nodes_[static_cast<size_t>(i)];
    const core::GameObject* object = n.object.Get();
    if (!object) continue;  // destroyed: gone at the next build
    Place(n, nodes_[static_cast<size_t>(n.parent)], *object);
    rects[static_cast<size_t>(i)] = n.rect;
  }
}

CanvasLayout::Fit CanvasLayout::Check(const core::GameObject& root) const {
  if (nodes_.empty() || nodes_[0].object.Get() != &root) return Fit::Changed;
  bool moved = false;
  return CheckSubtree(0, moved) ? (moved ? Fit::Moved : Fit::Same) : Fit::Changed;
}

bool CanvasLayout::CheckSubtree(size_t index, bool& moved) const {
  const Node& n = nodes_[index];
  const core::GameObject* o = n.object.Get();
  if (!o || o->components().size() != n.componentCount) return false;
  // A component destroyed and another added in its place keep the count.
  if (n.rectTransform.Expired() || n.graphic.Expired() || n.group.Expired() || n.button.Expired()) return false;
  // What lies under a hidden object is neither drawn nor hit: it is checked once it shows
  // again (a change made under it meanwhile is found then).
  if (index > 0 && !o->activeSelf()) return true;
  // One difference is enough to report Moved, so later value comparisons are skipped. The walk
  // itself goes on, because a structural change found further down must still win as Changed. The
  // root is left out, as its geometry comes from Build's arguments.
  if (index > 0 && !moved) {
    const RectTransform* rt = n.rectTransform.Get();
    const core::Transform& t = o->transform();
    moved = t.localScale() != n.localScale || t.localRotation() != n.localRotation ||
            (rt && (rt->anchorMin() != n.anchorMin || rt->anchorMax() != n.anchorMax || rt->pivot() != n.pivot ||
                    rt->anchoredPosition() != n.position || rt->sizeDelta() != n.sizeDelta));
  }
  // Steps from child to child by jumping to each recorded end. An added or reordered child fails
  // the comparison in the loop; a child removed from the tail leaves next short of end.
  size_t next = index + 1;
  const size_t end = static_cast<size_t>(n.end);
  for (const auto& child : o->children()) {
    if (next >= end || nodes_[next].object.Get() != child.get() || !CheckSubtree(next, moved)) return false;
    next = static_cast<size_t>(nodes_[next].end);
  }
  return next == end;
}

void CanvasLayout::RelayoutAll() {
  // Starts at 1: the root keeps the rectangle and affine given to Build.
  for (size_t i = 1; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    if (const core::GameObject* object = n.object.Get()) {
      Place(n, nodes_[static_cast<size_t>(n.parent)], *object);
      rects[i] = n.rect;
    }
  }
}

void CanvasLayout::BeginQuery() const {
  if (++query == 0) {  // wrapped: forget every old mark
    std::fill(resolvedIn.begin(), resolvedIn.end(), 0u);
    query = 1;
  }
}

const CanvasLayout::Live& CanvasLayout::Resolve(int index, const CanvasGroup::State& above) const {
  const size_t i = static_cast<size_t>(index);
  if (resolvedIn[i] == query) return live_[i];
  const Node& n = nodes_[i];
  // Recursion goes up through the parents, and each is worked out at most once per query. The
  // pointer stays valid because live_ is not resized while resolving.
  const Live* parent = n.parent >= 0 ? &Resolve(n.parent, above) : nullptr;
  const core::GameObject* o = n.object.Get();
  const bool live = o && o->activeInHierarchy() && (!parent || parent->live);
  const CanvasGroup::State& base = parent ? parent->group : above;
  // A node that is not live passes its base state on without applying its own group; its
  // descendants are not live either.
  live_[i] = {live, live ? CanvasGroup::Combine(base, n.group.Get()) : base};
  resolvedIn[i] = query;
  return live_[i];
}

void CanvasLayout::Raycast(const glm::vec2& point, const CanvasGroup::State& above,
                           std::vector<RaycastResult>& out) const {
  BeginQuery();
  // The caller's list may already hold hits from other canvases, so only the part appended here is
  // reversed.
  const size_t first = out.size();
  // Most nodes miss the point: test the packed rectangles first, the objects only on a hit.
  for (size_t i = 0; i < rects.size(); ++i) {
    if (!rects[i].Contains(point)) continue;
    const Node& n = nodes_[i];
    Graphic* g = n.graphic.Get();
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    const Live& l = Resolve(static_cast<int>(i), above);
    if (!l.live || !l.group.blocksRaycasts) continue;
    RaycastResult r;
    r.gameObject = n.object.Get();
    r.graphic = g;
    r.depth = static_cast<int>(i);
    r.screenPosition = point;
    out.push_back(r);
  }
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

void CanvasLayout::CollectDrawList(const CanvasGroup::State& above, std::vector<DrawItem>& out) const {
  BeginQuery();
  // Resolving every node up front lets the loops below read live_ directly.
  for (size_t i = 0; i < nodes_.size(); ++i) Resolve(static_cast<int>(i), above);
  // Buttons tint graphics that may sit anywhere in the canvas: gather the tints first.
  std::vector<std::pair<const Graphic*, glm::vec4>> tints;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Button* b = nodes_[i].button.Get();
    if (!live_[i].live || !b || !b->enabled() || b->transition != Button::Transition::ColorTint) continue;
    // Without an explicit target the button tints the graphic on its own object. The tint follows
    // the group state of the button, not that of the target, and several tints on one graphic
    // multiply.
    const Graphic* target = b->targetGraphic ? b->targetGraphic : nodes_[i].graphic.Get();
    if (target) tints.emplace_back(target, b->TintFor(live_[i].group.interactable));
  }

  visual_.resize(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    const Live& l = live_[i];
    // Skipping leaves an old visual_ entry behind, but the node's children are skipped too, so it
    // is not read.
    if (!l.live) continue;
    // A pressed scale-button shrinks its whole subtree about its pivot, in the drawing only.
    Affine visual = n.parent >= 0 ? visual_[static_cast<size_t>(n.parent)] : Affine{};
    const Button* b = n.button.Get();
    if (b && b->enabled() && b->isPressed() && b->transition == Button::Transition::Scale) {
      const glm::vec2 c = n.affine.offset;
      const float k = b->pressedScale;
      // Keeps the pivot fixed while scaling by k. With no outer scaling, c = 100 and k = 0.9, the
      // offset is 10 and the scale 0.9, so 100 still maps to 100. A button inside another pressed
      // one combines both scales.
      visual = {visual.offset + visual.scale * c * (1.f - k), visual.scale * k};
    }
    visual_[i] = visual;

    const Graphic* g = n.graphic.Get();
    if (!g || !g->enabled()) continue;
    glm::vec4 color = g->color;
    for (const auto& [target, tint] : tints)
      if (target == g) color *= tint;
    color.a *= l.group.alpha;
    if (color.a <= 0.f) continue;

    DrawItem item;
    item.object = n.object.Get();
    // The shrink goes into the item only; n.rect is unchanged, so the area that takes touches
    // stays full size during a press.
    item.rect = visual.Apply(n.rect);
    item.pivot = visual.Apply(n.affine.offset);
    item.rotation = n.rotation;
    item.color = color;
    item.groupAlpha = l.group.alpha;
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      item.kind = DrawItem::Kind::Image;
      item.sprite = image->sprite;
      item.imageType = image->type;
      item.fillMethod = image->fillMethod;
      item.fillAmount = image->drawnFill();
      item.fillOrigin = image->fillOrigin;
      item.fillClockwise = image->fillClockwise;
      item.shape = image->shape;
      item.hole = image->hole;
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      item.kind = DrawItem::Kind::Text;
      item.text = text->text;
      item.font = text->font;
      // Text follows the vertical scale alone, and abs keeps the size positive when the node is
      // flipped. Size 40 at scale 1.5 under a 0.9 press gives 54.
      item.fontSize = static_cast<float>(text->fontSize) * std::abs(n.affine.scale.y * visual.scale.y);
      item.alignment = text->alignment;
    } else {
      // A graphic that is neither an image nor a text gives no draw item, though Raycast can still
      // report it.
      continue;
    }
    out.push_back(item);
  }
}

}  // namespace platform::ui
