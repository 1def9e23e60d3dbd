// An axis-aligned rectangle in pixels (screen space: origin top-left, y down) or in the
// local units of a world-space canvas. Used by the 2D overlay and the window's viewport.
#pragma once

#include <glm/glm.hpp>

namespace platform::render {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace platform::render
