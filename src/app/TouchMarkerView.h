// The joystick under the player's finger: while the first touch is down, this interface object
// (a RectTransform on a screen canvas) sits where the finger landed, the drag's centre, and
// shows a ring there with a knob that follows the finger, kept inside the ring, so that the
// drag's direction reads at a glance; when the finger lifts both hide. With the mouse acting
// as the finger, it shows where a drag goes. Its round pieces are images it creates under
// itself when it awakes.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform::ui {
class RectTransform;
}

namespace app {

class TouchMarkerView : public platform::core::Component {
 public:
  // Designer fields, in canvas units.
  float ringDiameter = 200;
  glm::vec4 ringColor{1.f, 1.f, 1.f, 0.85f};
  float ringThickness = 10;
  glm::vec4 baseColor{0.f, 0.f, 0.f, 0.2f};  // the disc inside the ring
  float knobDiameter = 84;
  glm::vec4 knobColor{0.12f, 0.37f, 0.84f, 0.7f};

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Whether the ring is shown this frame.
  bool shown() const { return shown_; }
  // The knob's offset from the ring's centre (screen pixels, y up): the finger's, at most the
  // ring's radius (on screen) long.
  glm::vec2 knobOffset() const { return knobOffset_; }

  // Where the knob sits for a finger at `offset` from where it landed.
  static glm::vec2 ClampToRing(glm::vec2 offset, float radius);

 private:
  platform::ui::RectTransform* AddPiece(const char* name, float diameter, float hole, const glm::vec4& pieceColor);
  void Show(bool visible);

  bool shown_ = false;
  glm::vec2 knobOffset_{0.f};
  platform::ui::RectTransform* knob = nullptr;
};

}  // namespace app
