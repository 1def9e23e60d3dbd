// A short-lived action run by a signal binding. The binder creates (or reuses) it, injects
// the dispatch's payload and services through `void Inject(Injector&)`, and calls Execute
// once. A command that must wait for something calls Retain() and, when done, Release();
// a pooled command keeps the values of its last run, so Inject must refill every field.
#pragma once

namespace platform::ioc {

class CommandPool;

class Command {
 public:
  Command() = default;
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  virtual void Execute() = 0;

  // Keeps the command alive (and out of its pool) after Execute returns.
  void Retain() { retained = true; }
  // Ends a retained command: a pooled one can then be reused. Drop your own listeners first.
  void Release();
  bool IsRetained() const { return retained; }

 private:
  friend class CommandPool;
  bool retained = false;
  bool active_ = false;  // taken from its pool and not yet ended
  bool running = false;  // inside Execute: ends when Execute returns at the earliest
  CommandPool* pool = nullptr;
};

}  // namespace platform::ioc
