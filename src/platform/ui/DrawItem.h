// One thing for the renderer to draw from a canvas: a picture or a text, with everything
// already resolved (rectangle, final colour with the opacity groups' alpha, fill, pressed
// button effects). The views into strings stay valid until the widget changes.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace platform::core {
class GameObject;
}

namespace platform::ui {

struct DrawItem {
  enum class Kind { Image, Text };

  Kind kind = Kind::Image;
  const core::GameObject* object = nullptr;
  // Screen pixels (origin bottom-left, y up), or canvas units in a world-space canvas's plane.
  Rect rect;
  glm::vec2 pivot{0.f};  // centre of the rotation, same space as rect
  float rotation = 0;    // degrees, counter-clockwise
  glm::vec4 color{1.f};  // graphic colour x button tint; alpha also x groupAlpha
  float groupAlpha = 1;  // alpha of the opacity groups alone

  // Image.
  std::string_view sprite;
  Image::Type imageType = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  Image::Shape shape = Image::Shape::Rectangle;
  float hole = 0;

  // Text.
  std::string_view text;
  std::string_view font;
  float fontSize = 0;  // in the rect's units (pixels on screen)
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace platform::ui
