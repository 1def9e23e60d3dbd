// A picture: a sprite by name tinted by the colour (no sprite: a plain coloured rectangle),
// optionally filled only in part (health bars, countdown rings, progress bars).
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
  // Rectangle, or the ellipse inside the rectangle (round pads, rings); an ellipse's radial
  // fill is drawn as a growing slice.
  enum class Shape { Rectangle = 0, Ellipse = 1 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, used when type is Filled
  // Where filling starts: horizontal 0 left / 1 right; vertical 0 bottom / 1 top;
  // radial 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial only
  Shape shape = Shape::Rectangle;
  // An ellipse's hole, as a share of its radii: 0 a solid disc, 0.8 a thin ring.
  float hole = 0;

  // The fill the renderer should draw: 1 for simple images, else fillAmount clamped to 0..1.
  float drawnFill() const;

  void Visit(content::FieldVisitor& v) override;
};

}  // namespace platform::ui
