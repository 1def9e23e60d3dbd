#include "player/soldier/WalkArea.h"

#include <limits>

namespace player {

WalkArea::Rect WalkArea::Grown(const Rect& r) const {
  return {r.min - glm::vec2(allowance), r.max + glm::vec2(allowance)};
}

bool WalkArea::Contains(glm::vec2 point) const {
  for (const Rect& r : rects) {
    const Rect g = Grown(r);
    if (point.x >= g.min.x && point.y >= g.min.y && point.x <= g.max.x && point.y <= g.max.y) return true;
  }
  return false;
}

glm::vec3 WalkArea::Keep(const glm::vec3& position, const glm::vec3& velocity, float dt) const {
  if (rects.empty() || dt <= 0.f) return velocity;
  const glm::vec2 from(position.x, position.z);
  const glm::vec2 to = from + glm::vec2(velocity.x, velocity.z) * dt;
  if (Contains(to)) return velocity;
  // The rectangle he stands in, or the nearest one: the step ends on its edge.
  float nearest = std::numeric_limits<float>::max();
  glm::vec2 kept = to;
  for (const Rect& r : rects) {
    const Rect g = Grown(r);
    const glm::vec2 onFrom = glm::clamp(from, g.min, g.max);
    const float distance = glm::distance(onFrom, from);
    if (distance < nearest) {
      nearest = distance;
      kept = glm::clamp(to, g.min, g.max);
    }
  }
  glm::vec2 v = (kept - from) / dt;
  // Found outside: back in at walking pace, not in one leap.
  const float speed = glm::length(v);
  if (!Contains(from) && speed > returnSpeed) v *= returnSpeed / speed;
  return {v.x, velocity.y, v.y};
}

}  // namespace player
