#include "campaign/OffscreenMarker.h"

#include <algorithm>
#include <cmath>

namespace campaign {

namespace {

bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f);
}

}  // namespace

OffscreenMarker::Limits OffscreenMarker::CalcScreenLimits(glm::vec2 screen, const Margins& m, bool tablet) {
  Limits l;
  l.left = m.leftIntendPercent * screen.x;
  l.right = screen.x - m.rightIntendPercent * screen.x;
  l.top = screen.y - m.topIntendPercent * screen.y;
  l.bottom = m.bottomIntendPercent * screen.y + (tablet ? m.tabletBannerPixelHeight : m.regularBannerPixelHeight);
  return l;
}

OffscreenMarker::Placement OffscreenMarker::Place(const glm::vec3& origin, const glm::vec3& target,
                                                  const Limits& limits) {
  Placement p;
  glm::vec2 t(target.x, target.y);
  const glm::vec2 centre((limits.left + limits.right) * 0.5f, (limits.bottom + limits.top) * 0.5f);
  if (target.z < 0.f) {
    // Behind the camera the projection comes out mirrored through the screen's centre: turn it
    // back, then carry it out along its direction past every edge so the clamp finds its side.
    glm::vec2 d = centre - t;
    if (glm::length(d) < 1e-3f) d = glm::vec2(0.f, -1.f);
    const float reach = (limits.right - limits.left) + (limits.top - limits.bottom) + 1.f;
    t = centre + glm::normalize(d) * reach;
    const glm::vec2 away = t - centre;
    // Along the ray, to the first edge it meets.
    float s = 1.f;
    if (away.x > 0.f) s = std::min(s, (limits.right - centre.x) / away.x);
    if (away.x < 0.f) s = std::min(s, (limits.left - centre.x) / away.x);
    if (away.y > 0.f) s = std::min(s, (limits.top - centre.y) / away.y);
    if (away.y < 0.f) s = std::min(s, (limits.bottom - centre.y) / away.y);
    p.show = true;
    p.position = centre + away * s;
    p.angleDegrees = glm::degrees(std::atan2(t.y - origin.y, t.x - origin.x));
    return p;
  }
  const glm::vec2 clamped(std::clamp(t.x, limits.left, std::max(limits.left, limits.right)),
                          std::clamp(t.y, limits.bottom, std::max(limits.bottom, limits.top)));
  if (Approximately(clamped.x, t.x) && Approximately(clamped.y, t.y)) return p;  // on screen
  p.show = true;
  p.position = clamped;
  p.angleDegrees = glm::degrees(std::atan2(t.y - origin.y, t.x - origin.x));
  return p;
}

}  // namespace campaign
