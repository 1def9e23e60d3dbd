/*
 * Builds the dot from four child images and, each frame, places it by the first touch in the input
 * list. Update moves this object's own RectTransform, and the pieces follow as its children. Only
 * those children are switched on and off, while shown_ remembers their common state so that they
 * are touched only when it changes.
 */
#include "app/TouchMarkerView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace app {

void TouchMarkerView::Visit(platform::content::FieldVisitor& v) {
  v.Field("diameter", diameter);
  v.Field("color", color);
  v.Field("coreDiameter", coreDiameter);
  v.Field("coreColor", coreColor);
}

void TouchMarkerView::Awake() {
  // Images are drawn as rectangles: a cross of two bars over a square reads as a round dot
  // at finger size.
  AddPiece("Wide", {diameter, diameter * 0.44f}, color);
  AddPiece("Tall", {diameter * 0.44f, diameter}, color);
  AddPiece("Square", glm::vec2(diameter * 0.72f), color);
  // With the default sizes the bars are 64 by 28.16, the square is 46.08 wide and the core 22.
  AddPiece("Core", glm::vec2(coreDiameter), coreColor);
}

void TouchMarkerView::AddPiece(const char* name, glm::vec2 size, const glm::vec4& pieceColor) {
  platform::core::GameObject& piece = world().CreateGameObject(name, &transform());
  auto* rect = piece.AddComponent<platform::ui::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  auto* image = piece.AddComponent<platform::ui::Image>();
  image->color = pieceColor;
  // The dot must never take the touch it marks away from the interface below.
  image->raycastTarget = false;
  // Starts each piece in step with shown_; left active, it would stay visible, since Show(false)
  // returns early while shown_ is false.
  piece.SetActive(shown_);
}

void TouchMarkerView::Update() {
  const auto* input = world().Facility<platform::input::Input>();
  if (!input || input->touchCount() == 0) {
    Show(false);
    return;
  }
  const platform::input::Touch& touch = input->touches().front();
  // A touch that has just ended can still be listed, so its phase decides.
  const bool down =
      touch.phase != platform::input::TouchPhase::Ended && touch.phase != platform::input::TouchPhase::Canceled;
  // Moved before Show, so the dot doesn't appear at its previous place first.
  if (down)
    if (auto* rect = gameObject().GetComponent<platform::ui::RectTransform>()) rect->SetScreenPosition(touch.position);
  Show(down);
}

void TouchMarkerView::Show(bool visible) {
  if (visible == shown_) return;
  shown_ = visible;
  platform::core::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) t.GetChild(i).gameObject().SetActive(visible);
}

}  // namespace app
