#include "player/soldier/DragRule.h"

namespace player {

void DragRule::SetThreshold(float minMovingTouchShift, float screenWidthPixels) {
  movingTouchShift_ = minMovingTouchShift * screenWidthPixels;
}

DragRule::Move DragRule::OnTouchMoved(const glm::vec3& start, const glm::vec3& current) {
  const glm::vec3 d = current - start;
  Move move;
  if (glm::length(d) > movingTouchShift_) {
    move.startMoving = true;
    isMoving_ = true;
  }
  // Short drags still turn the soldier: a coasting soldier slows down along the new line.
  move.targetDirection = {d.x, 0.f, d.y};
  return move;
}

bool DragRule::TakeStep(float gameTime) {
  if (!isMoving_ || gameTime < lastStepTime + stepPeriod) return false;
  lastStepTime = gameTime;
  return true;
}

}  // namespace player
