// A main camera for touch tests: screen pixels to the ground plane at 1/100 scale, enough to
// see a touch's conversion to a world point happen.
#pragma once

#include "platform/ui/IScreenProjector.h"

namespace player::testing {

struct FlatProjector : platform::ui::IScreenProjector {
  glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override { return {w.x * 100, w.z * 100, 0}; }
  glm::vec3 ScreenToWorldPoint(const glm::vec3& s) const override { return {s.x / 100, 0, s.y / 100}; }
  glm::ivec2 screenSize() const override { return {720, 1280}; }
};

}  // namespace player::testing
