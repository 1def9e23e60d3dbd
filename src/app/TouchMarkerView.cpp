/*
 * Draws the touch joystick from three ellipse images that Awake creates as children: a disc, a
 * ring over it and a knob on top. Update reads the first touch once a frame, moves this object to
 * the touch's start and the knob to the clamped finger offset, then Show switches the children on
 * or off. The object itself stays active, and shown_ records the children's state, which AddPiece
 * also applies to new pieces.
 */
#include "app/TouchMarkerView.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace app {

void TouchMarkerView::Visit(platform::content::FieldVisitor& v) {
  v.Field("ringDiameter", ringDiameter);
  v.Field("ringColor", ringColor);
  v.Field("ringThickness", ringThickness);
  v.Field("baseColor", baseColor);
  v.Field("knobDiameter", knobDiameter);
  v.Field("knobColor", knobColor);
}

void TouchMarkerView::Awake() {
  // At least 1, since the ring's hole is found by dividing by it.
  const float diameter = std::max(ringDiameter, 1.f);
  AddPiece("Base", diameter, 0.f, baseColor);
  // The hole is a fraction of the diameter: 200 wide and 10 thick gives 1 - 20 / 200 = 0.9. A
  // thickness of half the diameter or more gives 0, a full disc.
  AddPiece("Ring", diameter, std::clamp(1.f - 2.f * ringThickness / diameter, 0.f, 1.f), ringColor);
  knob = AddPiece("Knob", knobDiameter, 0.f, knobColor);
}

// Shortens the offset but keeps its direction: (300, 400) with radius 100 has length 500 and
// becomes (60, 80). A zero offset returns early, before the division.
glm::vec2 TouchMarkerView::ClampToRing(glm::vec2 offset, float radius) {
  const float length = glm::length(offset);
  if (length <= radius || length <= 0.f) return offset;
  return offset * (std::max(radius, 0.f) / length);
}

platform::ui::RectTransform* TouchMarkerView::AddPiece(const char* name, float diameter, float hole,
                                                       const glm::vec4& pieceColor) {
  platform::core::GameObject& piece = world().CreateGameObject(name, &transform());
  auto* rect = piece.AddComponent<platform::ui::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(glm::vec2(diameter));
  auto* image = piece.AddComponent<platform::ui::Image>();
  image->color = pieceColor;
  image->shape = platform::ui::Image::Shape::Ellipse;
  image->hole = hole;
  // The marker must never take the touch it marks away from the interface below.
  image->raycastTarget = false;
  piece.SetActive(shown_);
  return rect;
}

void TouchMarkerView::Update() {
  const auto* input = world().Facility<platform::input::Input>();
  if (!input || input->touchCount() == 0) {
    Show(false);
    return;
  }
  const platform::input::Touch& touch = input->touches().front();
  const bool down =
      touch.phase != platform::input::TouchPhase::Ended && touch.phase != platform::input::TouchPhase::Canceled;
  if (down) {
    if (auto* rect = gameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetScreenPosition(touch.startPosition);
    // The canvas scales with the screen: the ring's size is in canvas units, the finger in pixels.
    const auto* canvas = gameObject().GetComponentInParent<platform::ui::Canvas>();
    const float scale = canvas ? std::max(canvas->scaleFactor(), 1e-4f) : 1.f;
    // Clamped in pixels, then divided back to canvas units for the knob. With scale 2 and diameter
    // 200 the limit is 200 pixels, so a 300 pixel drag places the knob at 100 units.
    knobOffset_ = ClampToRing(touch.position - touch.startPosition, ringDiameter * 0.5f * scale);
    if (knob) knob->SetAnchoredPosition(knobOffset_ / scale);
  }
  Show(down);
}

void TouchMarkerView::Show(bool visible) {
  if (visible == shown_) return;
  shown_ = visible;
  platform::core::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) t.GetChild(i).gameObject().SetActive(visible);
}

}  // namespace app
