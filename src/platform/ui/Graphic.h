// Base of the widgets that draw something (Image, Text): a colour, and whether touches stop
// on it (raycastTarget). Its effective alpha is its colour's alpha times the alpha of the
// opacity groups above it.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform::ui {

class Canvas;

class Graphic : public core::Component {
 public:
  glm::vec4 color{1.f};
  bool raycastTarget = true;

  // The canvas that lays this graphic out, or null.
  Canvas* canvas() const;
  float effectiveAlpha() const;
  // Active and enabled, under a canvas, and not faded out completely.
  bool isVisible() const;

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

 protected:
  void MarkLayoutDirty();
};

}  // namespace platform::ui
