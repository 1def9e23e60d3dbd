// A text label: the string, its font and size in canvas units, the colour and where the
// text sits inside the rectangle. Labels built from designer formats use TextFormat.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font;  // empty: the default font
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void Visit(content::FieldVisitor& v) override;
};

}  // namespace platform::ui
