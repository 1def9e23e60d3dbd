// The pilot's eyes for popups and advertisements: walks the screen canvases for the named
// buttons a player would see on them (RewardButton, NoThanksButton, AdCloseButton, ...) and
// writes where each sits on the screen and whether a tap there would press it: active, allowed
// by its opacity groups, and the topmost button under its middle.
#pragma once

#include <vector>

#include "autopilot/ScenePicture.h"
#include "platform/ui/RaycastResult.h"

namespace platform::core {
class GameObject;
}
namespace platform::ui {
class Button;
class EventSystem;
}  // namespace platform::ui

namespace autopilot {

class PopupButtonReader {
 public:
  // Forgets the last frame's buttons.
  static void Clear(ScenePicture& picture);
  // Reads one shown object of the screen's canvases (walked in drawing order, parents first).
  void Visit(const platform::ui::EventSystem& events, const platform::core::GameObject& object, ScenePicture& picture);
  // Where the button sits on the screen and whether a tap there would press it.
  static ScenePicture::Button See(const platform::ui::EventSystem& events, const platform::ui::Button& button,
                                  std::vector<platform::ui::RaycastResult>& hits);

 private:
  std::vector<platform::ui::RaycastResult> hits;
};

}  // namespace autopilot
