// The drag that steers the soldier, as the player character's mediator applies it: a finger
// that has travelled more than a fraction of the screen width from where it landed starts the
// soldier; every move, short or long, aims the soldier along the finger's offset (screen right
// is world +x, screen up is world +z). It also paces the walking sound while moving.
#pragma once

#include <glm/glm.hpp>

#include "shared/SharedEnums.h"

namespace player {

class DragRule {
 public:
  // The walking sound, one unique sound on the mediator's object, replayed every stepPeriod.
  static constexpr shared::SoundType WalkingSound = shared::SoundType::PlayerWalk;
  static constexpr float DefaultStepPeriod = 0.2f;

  struct Move {
    bool startMoving = false;        // past the threshold: start the speed ramp
    glm::vec3 targetDirection{0.f};  // not normalised
  };

  // movingTouchShift = MinMovingTouchShift x the screen width in pixels.
  void SetThreshold(float minMovingTouchShift, float screenWidthPixels);
  float movingTouchShift() const { return movingTouchShift_; }

  // A move of the touch that began at start and is now at current (screen pixels).
  Move OnTouchMoved(const glm::vec3& start, const glm::vec3& current);
  // The finger lifted, or something else stopped the soldier (enemy death, win, loss, revival).
  void StopMoving() { isMoving_ = false; }
  bool isMoving() const { return isMoving_; }

  float stepPeriod = DefaultStepPeriod;
  // True when the walking sound is due now (stop it and play it again); notes the time.
  bool TakeStep(float gameTime);

 private:
  float movingTouchShift_ = 0;
  bool isMoving_ = false;
  float lastStepTime = 0;
};

}  // namespace player
