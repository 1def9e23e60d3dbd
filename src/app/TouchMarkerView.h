// The dot under the player's finger: while the first touch is down, this interface object
// (a RectTransform on a screen canvas) sits on it and its dot is shown; when the finger
// lifts the dot hides. With the mouse acting as the finger, it shows where a drag goes.
// The dot is made of images it creates under itself when it awakes.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace app {

class TouchMarkerView : public platform::core::Component {
 public:
  // Designer fields, in canvas units.
  float diameter = 64;
  glm::vec4 color{1.f};
  float coreDiameter = 22;
  glm::vec4 coreColor{0.12f, 0.37f, 0.84f, 1.f};

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Whether the dot is shown this frame.
  bool shown() const { return shown_; }

 private:
  void AddPiece(const char* name, glm::vec2 size, const glm::vec4& pieceColor);
  void Show(bool visible);

  bool shown_ = false;
};

}  // namespace app
