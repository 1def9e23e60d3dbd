// The root of a screen-space interface (HUD, popups): its rectangle is the whole screen,
// scaled from a reference resolution (720x1280 portrait) by matching the width, the height
// or a blend of both (log-space, 0 = width, 1 = height), so layouts fit any window.
// Objects below it are laid out by their RectTransforms; the renderer reads CollectDrawList.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/DrawItem.h"
#include "platform/ui/RaycastResult.h"

namespace platform::core {
class GameObject;
}

namespace platform::ui {

class RectTransform;

class Canvas : public core::Component {
 public:
  Canvas();
  ~Canvas() override;

  glm::vec2 referenceResolution{720.f, 1280.f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;  // higher canvases are drawn later and hit first

  // The screen in pixels (the Input facility's size; the reference resolution without one).
  glm::vec2 screenSize() const;
  // Canvas units to pixels.
  float scaleFactor() const;
  static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float matchWidthOrHeight);

  virtual bool isWorldSpace() const { return false; }
  // The topmost canvas above an object (the object included), or null.
  static Canvas* RootCanvasOf(const core::GameObject& object);
  // Canvases nested in another canvas are laid out as plain objects of the outer one.
  bool isRootCanvas() const { return RootCanvasOf(gameObject()) == this; }

  void MarkLayoutDirty() { dirty = true; }
  // An object of this canvas changed its layout values: its subtree is laid out again now
  // (the whole canvas at the next query when the layout does not know the object).
  void Relayout(const RectTransform& moved);
  // The layout, rebuilt first when it changed, the screen changed or a new frame began.
  const CanvasLayout& layout() const;

  // Visible graphics in draw order.
  std::vector<DrawItem> CollectDrawList() const;
  void CollectDrawList(std::vector<DrawItem>& out) const;
  // Appends the raycast targets under the point, topmost first (screen canvases only).
  void Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const;

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Frame {
    Rect local;
    CanvasLayout::Affine affine;
  };
  // The root rectangle in canvas units and its mapping to the output space.
  virtual Frame RootFrame() const;

 private:
  CanvasGroup::State GroupsAbove() const;

  std::unique_ptr<CanvasLayout> layout_;
  mutable bool dirty = true;
  mutable long builtFrame = -1;
  mutable Frame builtFrameRect;
  struct ScaledFor {
    glm::vec2 screen{-1.f};
    glm::vec2 reference{-1.f};
    float match = -1.f;
    float scale = 1.f;
  };
  mutable ScaledFor scaledFor;  // the last scale factor and what it was worked out from
};

}  // namespace platform::ui
