/*
 * Asks for the canvas and the group opacity anew on each call and caches neither.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

Canvas* Graphic::canvas() const { return Canvas::RootCanvasOf(gameObject()); }

float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::StateOf(gameObject()).alpha; }

bool Graphic::isVisible() const { return isActiveAndEnabled() && canvas() && effectiveAlpha() > 0.f; }

void Graphic::Visit(content::FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

void Graphic::MarkLayoutDirty() {
  if (Canvas* c = canvas()) c->MarkLayoutDirty();
}

}  // namespace platform::ui
