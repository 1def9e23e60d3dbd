// Touch rules shared by the interface and the soldier's movement.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {
class EventSystem;
}

namespace app {

class GameHelper {
 public:
  // Interface elements on this layer let touches through to the game (joystick areas, hints).
  static constexpr int UIAllowMovementLayer = 31;
};

}  // namespace app
