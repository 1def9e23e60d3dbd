// Where the pilot's finger lands: the middle of the screen, unless interface elements that
// swallow touches (tagged DisableTouchesLayer) lie under it or under the drag around it; then
// the first free spot of a few others, as a player puts the thumb where nothing is in the way.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/RaycastResult.h"

namespace platform::ui {
class EventSystem;
}

namespace autopilot {

class PressPoint {
 public:
  // screen: pixels; dragPixels: how far from the press point the finger goes.
  glm::vec2 Choose(const platform::ui::EventSystem* events, glm::vec2 screen, float dragPixels);

 private:
  bool Free(const platform::ui::EventSystem& events, glm::vec2 point, float dragPixels);
  std::vector<platform::ui::RaycastResult> hits;
};

}  // namespace autopilot
