// A timed routine: a C++20 coroutine that a RoutineRunner resumes frame by frame. Write it as
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); Toggle(); } }
// and hand it to RoutineRunner::Start. Inside, co_await a Wait (see Wait.h) or another
// Routine, which then runs to its end before the caller goes on. A Routine owns its frame:
// dropping one that was never started frees it without running it.
#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform::routines {

class Wait;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What a suspended routine is waiting for.
  enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While, Child };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double remaining = 0;             // seconds left, for the two timed waits
    std::function<bool()> condition;  // for Until and While
    bool stamped = false;             // the runner has noted when the wait began
    long stampFrame = 0;
    long stampPass = 0;
    Handle child;   // the nested routine this one awaits
    Handle parent;  // the routine awaiting this one

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    // Suspended at first: the runner starts it, so that it runs inside the runner's bookkeeping.
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      // A finished nested routine hands control straight back to the routine awaiting it.
      std::coroutine_handle<> await_suspend(Handle self) noexcept {
        Handle parent = self.promise().parent;
        if (parent) return parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // Only waits and routines can be awaited: the runner knows how to time nothing else.
    template <class A>
    A&& await_transform(A&& awaitable) noexcept {
      using T = std::remove_cvref_t<A>;
      static_assert(std::is_same_v<T, Wait> || std::is_same_v<T, Routine>,
                    "a Routine can co_await only a Wait (WaitForSeconds...) or another Routine");
      return std::forward<A>(awaitable);
    }
    void return_void() noexcept {}
    [[noreturn]] void unhandled_exception() noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // Gives up ownership of the frame (the runner takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // co_await of a Routine runs it at once up to its first wait, then waits for its end.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() const& noexcept { return {handle_}; }
  ChildAwaiter operator co_await() const&& noexcept { return {handle_}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset();

  Handle handle_;
};

}  // namespace platform::routines
