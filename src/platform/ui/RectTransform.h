// Layout of an interface object inside its parent's rectangle, as designers know it: anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), the pivot's offset
// from the anchors and the size beyond the anchors' span. The canvas works out the screen
// rectangle; the object's Transform adds its local scale (x, y) and its z rotation.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Canvas;
class CanvasLayout;
class IScreenProjector;

class RectTransform : public core::Component {
 public:
  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(const glm::vec2& v);
  void SetAnchorMax(const glm::vec2& v);
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  void SetPivot(const glm::vec2& v);
  void SetAnchoredPosition(const glm::vec2& v);
  void SetSizeDelta(const glm::vec2& v);

  // The canvas this object is laid out in (the topmost one above it), or null.
  Canvas* canvas() const;
  // Own rectangle in canvas units, relative to the pivot (x, y <= 0 <= x + width, y + height).
  Rect rect() const;
  // Rectangle in the canvas's output space: screen pixels, or canvas units for world space.
  Rect screenRect() const;
  // The pivot in output space, and moving the object so that its pivot lands on a point.
  glm::vec2 screenPosition() const;
  void SetScreenPosition(const glm::vec2& point);
  // Puts the pivot on the projection of a world point; false (and no move) when the point
  // is behind the camera.
  bool PlaceAtWorldPoint(const IScreenProjector& projector, const glm::vec3& world);

  // Tells the canvas to lay out again before its next query (done at least once a frame).
  void MarkLayoutDirty();

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

 private:
  friend class CanvasLayout;
  friend class Canvas;
  // After a change of a layout value: lays out this object's subtree again.
  void Relayout();
  // Index of this object's node in the layout that last placed it.
  int FindNode(Canvas*& owner) const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.f};
  glm::vec2 sizeDelta_{100.f};
  const CanvasLayout* layout_ = nullptr;
  unsigned layoutStamp = 0;
  int layoutNode = -1;
};

}  // namespace platform::ui
