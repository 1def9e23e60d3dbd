#include "platform/routines/Routine.h"

#include <exception>

namespace platform::routines {

void Routine::promise_type::unhandled_exception() noexcept { std::terminate(); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Reset();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

void Routine::Reset() {
  if (handle_) handle_.destroy();
  handle_ = {};
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  // The child's first stretch runs now, while it has no parent to hand control to: if it
  // ends at once, the caller simply goes on without waiting a frame.
  child.resume();
  if (child.done()) return false;
  child.promise().parent = parent;
  auto& p = parent.promise();
  p.wait = WaitKind::Child;
  p.child = child;
  p.stamped = false;
  return true;
}

}  // namespace platform::routines
