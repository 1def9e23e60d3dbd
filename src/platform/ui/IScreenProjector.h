// What the interface needs from a camera: projecting world points to screen pixels and
// back. The renderer's main camera offers it through platform/render/ui's
// MainCameraProjector; tests use a simple stand-in. Screen pixels:
// origin bottom-left, y up; z is the distance in front of the camera (negative: behind).
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {

class IScreenProjector {
 public:
  virtual ~IScreenProjector() = default;
  virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
  // screen.z is the distance from the camera along its view direction.
  virtual glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const = 0;
  virtual glm::ivec2 screenSize() const = 0;
};

}  // namespace platform::ui
