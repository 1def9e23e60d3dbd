// The hold of an attack point: while the soldier stands on it the fill grows to 1 over
// holdingTime (standing still is not needed); leaving empties it. The fill completes once:
// after that the point is spent and ignores the soldier.
#pragma once

namespace player {

class AttackPointFill {
 public:
  explicit AttackPointFill(float holdingTime = 1.f) : holdingTime(holdingTime) {}

  void Enter() {
    if (!done) filling = true;
  }
  void Exit() {
    filling = false;
    if (!done) progress = 0;
  }
  // Returns true on the one step the fill completes.
  bool Update(float dt);

  float Progress() const { return progress; }
  bool IsDone() const { return done; }
  bool IsFilling() const { return filling; }
  void SetHoldingTime(float t) { holdingTime = t; }

 private:
  float holdingTime;
  float progress = 0;
  bool filling = false;
  bool done = false;
};

}  // namespace player
