// Touch rules shared by the interface and the soldier's movement.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {
class EventSystem;
}

namespace shared {

class GameHelper {
 public:
  // Interface elements on this layer let touches through to the game (joystick areas, hints).
  static constexpr int UIAllowMovementLayer = 31;

  // True when an interface element under the screen point is on any layer but
  // UIAllowMovementLayer, so such a touch belongs to the interface, not to the game.
  static bool IsPointerOverUIObject(const platform::ui::EventSystem& events, const glm::vec2& screenPoint);
};

}  // namespace shared
