// Runs routines on a world's frame loop: waits of frames, seconds and conditions are checked
// in the Routines phase (after Update), end-of-frame waits in the EndOfFrame phase. Each
// routine has an owner (a GameObject or Component); once the owner is destroyed the routine
// is dropped without being resumed again. Start runs the routine at once up to its first
// wait, as Unity does. The world must outlive the runner (or call Uninstall first).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/routines/Wait.h"

namespace platform::core {
class World;
}

namespace platform::routines {

class RoutineRunner {
 public:
  // Sums of frame times are never exact; a wait within this many seconds of its end is over.
  // Rules that step their own timers in step with routines use the same tolerance.
  static constexpr double WaitTolerance = 1e-5;

  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Adds the phase hooks and publishes the runner as the world's RoutineRunner facility.
  void Install(core::World& world);
  void Uninstall();

  // owner may be null for a routine that lives until it ends or is stopped. A routine whose
  // owner is already destroyed is not started (the handle is then not running).
  RoutineHandle Start(core::Object* owner, Routine routine);
  RoutineHandle Start(core::Object& owner, Routine routine) { return Start(&owner, std::move(routine)); }
  // Destroys the routine's frame (with every routine it awaits). A routine that stops
  // itself runs on to its next wait and is dropped there.
  void Stop(RoutineHandle handle);
  void StopAll(const core::Object& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t RunningCount() const;

 private:
  struct Entry {
    uint64_t id = 0;
    core::WeakRef<core::Object> owner;
    const core::Object* ownerIdentity = nullptr;  // compared only, never dereferenced
    bool hasOwner = false;
    Routine::Handle root;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
  };

  void RunPass(bool endOfFrame);
  bool Ready(Routine::promise_type& wait, bool endOfFrame, long frame);
  void Resume(Entry& entry, Routine::Handle leaf);
  void Finish(Entry& entry);
  void Stamp(Routine::Handle leaf);
  static Routine::Handle Leaf(Routine::Handle root);
  bool OwnerGone(const Entry& entry) const { return entry.hasOwner && !entry.owner.Get(); }
  long Frame() const;
  void Compact();

  core::World* world_ = nullptr;
  int routinesHook = 0;
  int endOfFrameHook = 0;
  std::vector<std::unique_ptr<Entry>> entries;
  uint64_t nextId = 1;
  long endOfFramePass = 0;
  int busy_ = 0;  // inside a pass or a resume: entries must stay where they are
};

}  // namespace platform::routines
