// What a routine can co_await: seconds of game time (frozen while the time scale is 0),
// seconds of real time, the next frame, the end of the frame, or a condition, made by the
// functions below (named as their Unity counterparts):
//   co_await WaitForSeconds(1.5f);  co_await WaitUntil([&] { return loaded; });
// A condition is checked once per frame; one that already holds does not suspend at all.
#pragma once

#include <functional>

#include "platform/routines/Routine.h"

namespace platform::routines {

class Wait {
 public:
  using Kind = Routine::WaitKind;

  Wait(Kind kind, double seconds, std::function<bool()> condition)
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

  bool await_ready() const;
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}

 private:
  Kind kind_;
  double seconds_;
  std::function<bool()> condition_;
};

// Game time: scaled, frozen while the time scale is 0. At least one frame passes.
Wait WaitForSeconds(float seconds);
// Real time: runs on while the game is paused.
Wait WaitForSecondsRealtime(float seconds);
// Resumes in the routine phase of the next frame (Unity's "yield return null").
Wait WaitForNextFrame();
// Resumes at the end of this frame, after rendering (or of the next one when already there).
Wait WaitForEndOfFrame();
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace platform::routines
