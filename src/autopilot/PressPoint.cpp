/*
 * Tries a short list of screen positions and returns the first whose surroundings hold no
 * touch-locking element, falling back to the middle.
 */
#include "autopilot/PressPoint.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace autopilot {

namespace {
constexpr const char* kLockingTag = "DisableTouchesLayer";
}

bool PressPoint::Free(const platform::ui::EventSystem& events, glm::vec2 point, float dragPixels) {
  // Step -1 tests the point itself; steps 0 to 7 test a circle around it, 45 degrees apart.
  for (int i = -1; i < 8; ++i) {
    glm::vec2 p = point;
    if (i >= 0) {
      const float a = static_cast<float>(i) * 0.785398f;
      p += glm::vec2(std::cos(a), std::sin(a)) * dragPixels;
    }
    events.RaycastAll(p, hits);
    // Every hit counts, not just the topmost.
    for (const auto& hit : hits)
      if (hit.gameObject && hit.gameObject->CompareTag(kLockingTag)) return false;
  }
  return true;
}

glm::vec2 PressPoint::Choose(const platform::ui::EventSystem* events, glm::vec2 screen, float dragPixels) {
  const glm::vec2 candidates[] = {{0.5f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.15f}};
  if (!events) return screen * candidates[0];
  for (const glm::vec2& c : candidates)
    if (Free(*events, screen * c, dragPixels)) return screen * c;
  return screen * candidates[0];
}

}  // namespace autopilot
