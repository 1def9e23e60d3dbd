/*
 * Makes the awaitable waits and, when one suspends, copies it into the routine's promise, where
 * RoutineRunner reads it.
 */
#include "platform/routines/Wait.h"

namespace platform::routines {

// An empty condition counts as met for both kinds, as in RoutineRunner::Ready.
bool Wait::await_ready() const {
  if (kind_ == Kind::Until) return !condition_ || condition_();
  if (kind_ == Kind::While) return !condition_ || !condition_();
  return false;
}

void Wait::await_suspend(Routine::Handle routine) {
  auto& p = routine.promise();
  p.wait = kind_;
  p.remaining = seconds_;
  p.condition = std::move(condition_);
  // Without a child, RoutineRunner::Leaf stops at this routine; clearing stamped makes the runner
  // record this wait's own start.
  p.child = {};
  p.stamped = false;
}

Wait WaitForSeconds(float seconds) { return Wait(Wait::Kind::GameSeconds, seconds, {}); }
Wait WaitForSecondsRealtime(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds, {}); }
Wait WaitForNextFrame() { return Wait(Wait::Kind::NextFrame, 0, {}); }
Wait WaitForEndOfFrame() { return Wait(Wait::Kind::EndOfFrame, 0, {}); }
Wait WaitUntil(std::function<bool()> condition) { return Wait(Wait::Kind::Until, 0, std::move(condition)); }
Wait WaitWhile(std::function<bool()> condition) { return Wait(Wait::Kind::While, 0, std::move(condition)); }

}  // namespace platform::routines
