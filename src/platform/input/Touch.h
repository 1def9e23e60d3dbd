// One finger on the screen during the current frame. Positions are screen pixels with the
// origin at the bottom-left corner and y pointing up (the convention of the whole interface
// layer); deltaPosition is the movement since the touch was last reported.
#pragma once

#include <glm/glm.hpp>

#include "platform/input/TouchPhase.h"

namespace platform::input {

struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Canceled;
  glm::vec2 position{0.f};
  glm::vec2 deltaPosition{0.f};
  glm::vec2 startPosition{0.f};  // where the finger first landed
};

}  // namespace platform::input
