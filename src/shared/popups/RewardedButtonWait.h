// The video button of a popup (double the reward, revive) while it waits for a rewarded
// video: disabled, with a spinning loading icon in place of the video icon, until the
// advertisements have one ready; then the icons swap and the button works. When none comes
// within a few seconds of real time the button's label says so.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/routines/Routine.h"

namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace shared {

class IAdsManager;

struct RewardedButtonWait {
  static constexpr const char* NoVideoText = "No video available";
  // Degrees per second of real time.
  static constexpr float LoadingIconSpeed = 100.f;

  platform::ui::Button* button = nullptr;
  platform::core::GameObject* loadingIcon = nullptr;
  platform::core::GameObject* adIcon = nullptr;
  // Optional: the label that tells the player no video came.
  platform::ui::Text* label = nullptr;
  float noVideoDelay = 3.f;

  // Sets the waiting look at once; the routine then polls once a frame (run it on the
  // popup's view, so it ends with the popup).
  platform::routines::Routine Run(const IAdsManager* ads, const platform::core::World* world) const;
};

}  // namespace shared
