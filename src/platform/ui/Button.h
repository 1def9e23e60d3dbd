// A button: the event system calls onClick when a touch presses and lifts on it while it is
// interactable (its own flag and every opacity group above). While pressed it tints its
// target graphic or shrinks its subtree, only in the drawing; touches keep the full size.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class EventSystem;
class Graphic;

class Button : public core::Component {
 public:
  enum class Transition { None = 0, ColorTint = 1, Scale = 2 };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Graphic* targetGraphic = nullptr;  // tinted graphic; null: the graphic on this object
  glm::vec4 normalColor{1.f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.9f;
  UiEvent<> onClick;

  // Own flag, active and enabled, and no opacity group above forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // Calls onClick as a touch would (when interactable); for scripted play and tests.
  bool Click();
  // Colour multiplier for the target graphic, given whether the groups above allow input.
  glm::vec4 TintFor(bool groupsInteractable) const;

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  bool pressed_ = false;
};

}  // namespace platform::ui
