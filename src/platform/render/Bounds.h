// A world-space axis-aligned box (centre and size), e.g. the extent of a mesh renderer for
// scattering fireworks over a state's border.
#pragma once

#include <glm/glm.hpp>

namespace platform::render {

struct Bounds {
  glm::vec3 center{0.f};
  glm::vec3 size{0.f};

  glm::vec3 min() const { return center - size * 0.5f; }
  glm::vec3 max() const { return center + size * 0.5f; }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min())) && glm::all(glm::lessThanEqual(p, max()));
  }
};

}  // namespace platform::render
