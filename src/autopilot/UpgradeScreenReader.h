// The pilot's eyes for the upgrade screens: the HUD's upgrade button (where, whether a tap
// would press it, whether its badge is lit) and, while the upgrade popup is up, its close and
// stage buttons with the shown stage price, and each weapon panel as shown: locked or not,
// equipped, its level's damage per second, the shown coin price and its two buttons.
#pragma once

#include <vector>

#include "autopilot/ScenePicture.h"
#include "platform/ui/RaycastResult.h"

namespace platform::core {
class GameObject;
}
namespace platform::ui {
class EventSystem;
}

namespace autopilot {

class UpgradeScreenReader {
 public:
  // Forgets the last frame's upgrade screens.
  static void Clear(ScenePicture& picture);
  // Reads one shown object of the screen's canvases (walked in drawing order, parents first);
  // false when what lies below it is not to be read (the open popup was read whole).
  bool Visit(const platform::ui::EventSystem& events, const platform::core::GameObject& object, ScenePicture& picture);

 private:
  std::vector<platform::ui::RaycastResult> hits;
};

}  // namespace autopilot
