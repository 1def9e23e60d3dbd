// The pilot's eyes for the upgrade screens: the HUD's upgrade button (where, whether a tap
// would press it, whether its badge is lit) and, while the upgrade popup is up, its close and
// stage buttons with the shown stage price, and each weapon panel as shown: locked or not,
// equipped, its level's damage per second, the shown coin price and its two buttons.
#pragma once

#include <vector>

#include "autopilot/ScenePicture.h"
#include "platform/ui/RaycastResult.h"

namespace platform::core {
class Transform;
}
namespace platform::ui {
class EventSystem;
}

namespace autopilot {

class UpgradeScreenReader {
 public:
  void Read(const platform::ui::EventSystem& events, ScenePicture& picture);

 private:
  void Walk(const platform::ui::EventSystem& events, const platform::core::Transform& t, ScenePicture& picture);
  std::vector<platform::ui::RaycastResult> hits;
};

}  // namespace autopilot
