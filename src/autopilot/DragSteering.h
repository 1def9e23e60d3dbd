// Turns a wanted walking direction on the ground into a finger drag on the screen, the way a
// player does: at first by how the camera looks at the ground (drag towards where the target
// is on screen), then corrected by watching where the soldier actually walked for a drag, so
// it stays right whatever rule the game uses between the screen and the world.
// Screen offsets are in pixels with y up; ground directions are (world x, world z).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace autopilot {

class DragSteering {
 public:
  float learningRate = 0.3f;  // share of an observed error corrected at once

  // The camera's forward vector in the world (its turn about the vertical axis is used).
  void SetCameraForward(const glm::vec3& forward);
  // The drag offset, `length` pixels long, for a ground direction (need not be unit).
  glm::vec2 DragFor(glm::vec2 worldDirection, float length) const;
  // The soldier walked along `walked` while the drag asked for `wanted`: learn the difference.
  void Observe(glm::vec2 wanted, glm::vec2 walked);
  // Total turn from a ground direction to its drag, degrees (counter-clockwise, x right y up).
  float TurnDegrees() const;

 private:
  float cameraTurn = 0;  // radians
  float correction = 0;  // radians, learnt
};

}  // namespace autopilot
