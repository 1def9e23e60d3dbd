// Where an edge-of-screen marker goes: the screen rectangle inside the margins (the bottom
// band kept for the banner), and for a projected target whether the marker shows, where it
// sits and which way its ring points (degrees, counter-clockwise from screen right, from the
// soldier towards the target). A target behind the camera projects mirrored, so it is turned
// back and pushed to the edge it lies beyond. A plain class: the indicator views use it every
// frame and tests drive it with made-up projections.
#pragma once

#include <glm/glm.hpp>

namespace campaign {

class OffscreenMarker {
 public:
  struct Margins {
    float leftIntendPercent = 0.065f, rightIntendPercent = 0.065f;
    float topIntendPercent = 0.032f, bottomIntendPercent = 0.065f;
    float regularBannerPixelHeight = 70, tabletBannerPixelHeight = 110;
  };
  struct Limits {
    float left = 0, right = 0, bottom = 0, top = 0;
  };
  struct Placement {
    bool show = false;
    glm::vec2 position{0.f};
    float angleDegrees = 0;
  };

  static Limits CalcScreenLimits(glm::vec2 screen, const Margins& margins, bool tablet);
  // origin and target as the camera projects them: pixels from the bottom-left, z the depth
  // in front of the camera (negative behind it).
  static Placement Place(const glm::vec3& origin, const glm::vec3& target, const Limits& limits);
};

}  // namespace campaign
