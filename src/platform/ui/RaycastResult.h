// One interface element under a screen point, as found by a ray cast. Pointers are valid
// until the end of the frame (destroyed objects are freed then).
#pragma once

#include <glm/glm.hpp>

namespace platform::core {
class GameObject;
}

namespace platform::ui {

class Canvas;
class Graphic;

struct RaycastResult {
  core::GameObject* gameObject = nullptr;  // the object carrying the graphic (tag, layer)
  Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  int sortingOrder = 0;  // of the canvas
  int depth = 0;         // position in the canvas's draw order; higher is on top
  glm::vec2 screenPosition{0.f};
};

}  // namespace platform::ui
