/*
 * Works out where the game's area lies inside a drawable of any size.
 */
#include "platform/render/Surface.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

glm::ivec2 Surface::viewportSize() const {
  const Rect v = viewport();
  return {static_cast<int>(v.width), static_cast<int>(v.height)};
}

Rect Surface::FitViewport(glm::ivec2 drawableSize, glm::ivec2 wantedSize) {
  // Both sizes are at least 1, so the divisions hold. A 1440x1280 drawable with 720x1280 wanted
  // gives scale min(2, 1) = 1 and a bar of 360 pixels left and right.
  const glm::vec2 drawable(glm::max(drawableSize, glm::ivec2(1)));
  const glm::vec2 wanted(glm::max(wantedSize, glm::ivec2(1)));
  const float scale = std::min(drawable.x / wanted.x, drawable.y / wanted.y);
  const glm::vec2 size = glm::max(glm::round(wanted * scale), glm::vec2(1));
  const glm::vec2 origin = glm::floor((drawable - size) * 0.5f);
  return {origin.x, origin.y, size.x, size.y};
}

}  // namespace platform::render
