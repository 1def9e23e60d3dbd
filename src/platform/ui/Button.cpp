/*
 * Works out whether a button accepts a press and which colour multiplies its graphic; it leaves
 * the graphic itself untouched, and CanvasLayout reads the tint when it collects the draw list.
 */
#include "platform/ui/Button.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

// The canvas keeps which objects carry a button (for the pressed look).
void Button::OnEnable() {
  if (Canvas* c = Canvas::RootCanvasOf(gameObject())) c->MarkLayoutDirty();
}

void Button::OnDisable() {
  // A button disabled while held would otherwise still look pressed when enabled again.
  pressed_ = false;
  if (Canvas* c = Canvas::RootCanvasOf(gameObject())) c->MarkLayoutDirty();
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

glm::vec4 Button::TintFor(bool groupsInteractable) const {
  if (transition != Transition::ColorTint) return glm::vec4(1.f);
  // Disabled wins over pressed, so a group that turns input off during a press shows
  // disabledColor.
  if (!interactable || !groupsInteractable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::Visit(content::FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("transition", transition);
  v.Field("targetGraphic", targetGraphic);
  v.Field("normalColor", normalColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
  v.Field("pressedScale", pressedScale);
}

}  // namespace platform::ui
