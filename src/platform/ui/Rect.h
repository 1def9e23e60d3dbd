// An axis-aligned rectangle: screen pixels for screen-space canvases (origin bottom-left,
// y up, like touches) or canvas units in the plane of a world-space canvas. x, y is the
// bottom-left corner.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so that touches on a border between two widgets hit both.
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace platform::ui
