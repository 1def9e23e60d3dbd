#include "autopilot/Walker.h"

#include <glm/glm.hpp>

#include "autopilot/DragSteering.h"
#include "platform/input/ScriptedTouchSource.h"

namespace autopilot {

void Walker::Release() {
  // The finger may already be up (a touch the game cancelled): nothing to lift then.
  if (pressed_ && touches_.IsDown()) touches_.Release();
  pressed_ = false;
  moved = false;
}

void Walker::Drag(glm::vec2 direction) {
  if (pressed_ && !touches_.IsDown()) pressed_ = false;  // lifted under us: press again
  if (!pressed_) {
    // The press must be seen as a touch of its own before a move can follow it.
    touches_.Press(pressPoint);
    pressed_ = true;
    moved = false;
    heldDirection = direction;
    return;
  }
  heldDirection = direction;
  touches_.MoveTo(pressPoint + steering_.DragFor(direction, tuning.dragPixels));
  moved = true;
}

void Walker::WalkAlong(glm::vec2 direction) {
  if (glm::length(direction) > 1e-6f) Drag(glm::normalize(direction));
}

bool Walker::WalkTo(glm::vec2 soldier, glm::vec2 velocity, glm::vec2 target, float radius) {
  const glm::vec2 offset = target - soldier;
  const float distance = glm::length(offset);
  const float speed = glm::length(velocity);
  const float coast = speed * speed / (2.f * tuning.deceleration);
  // Where he would come to rest if the finger lifted now.
  const glm::vec2 restPoint = speed > 1e-4f ? soldier + velocity / speed * coast : soldier;
  const bool restsInside = glm::distance(restPoint, target) < radius;

  if (distance < radius && speed < tuning.restSpeed) {
    Release();
    return true;
  }
  if (restsInside) {
    Release();
    return false;
  }
  // Close by but moving past it: with his bounded turn he would circle the spot for ever.
  // Lift, let him stop, and come at it again from rest.
  if (distance < coast + radius && speed > tuning.restSpeed) {
    Release();
    return false;
  }
  // Coasting past or beside the spot, or standing short of it: drag towards it.
  Drag(offset);
  return false;
}

}  // namespace autopilot
