// The pilot's eyes for popups and advertisements: walks the screen canvases for the named
// buttons a player would see on them (RewardButton, NoThanksButton, AdCloseButton, ...) and
// writes where each sits on the screen and whether a tap there would press it: active, allowed
// by its opacity groups, and the topmost button under its middle.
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

class PopupButtonReader {
 public:
  void Read(const platform::ui::EventSystem& events, ScenePicture& picture);

 private:
  void Walk(const platform::ui::EventSystem& events, const platform::core::Transform& t, ScenePicture& picture);
  std::vector<platform::ui::RaycastResult> hits;
};

}  // namespace autopilot
