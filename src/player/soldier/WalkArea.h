// Where the soldier may walk: the union of the map's floors, seen from above as rectangles
// (x, z), each grown by a small allowance so that he can step onto the border line and over the
// narrow gaps between neighbouring states' floors. A step that would take him out of every
// rectangle slides along the edge of the one he is on instead; one that finds him outside
// already (a push) takes him back towards the nearest. No rectangle: nothing is kept.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace player {

class WalkArea {
 public:
  struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
  };

  float allowance = 1.f;
  // How fast a soldier found outside is taken back in (units per second).
  float returnSpeed = 6.f;

  void Clear() { rects.clear(); }
  void Add(glm::vec2 min, glm::vec2 max) { rects.push_back({glm::min(min, max), glm::max(min, max)}); }
  bool Empty() const { return rects.empty(); }
  const std::vector<Rect>& Rects() const { return rects; }

  // Whether a ground point (x, z) lies in the area, the allowance included.
  bool Contains(glm::vec2 point) const;
  // The velocity to set for one step of dt from `position` (y is kept as it is).
  glm::vec3 Keep(const glm::vec3& position, const glm::vec3& velocity, float dt) const;

 private:
  Rect Grown(const Rect& r) const;

  std::vector<Rect> rects;
};

}  // namespace player
