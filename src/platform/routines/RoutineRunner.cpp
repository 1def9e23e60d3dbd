/*
 * Drives coroutines from two world phase hooks. Start resumes a new routine at once. After that
 * RunPass finds the innermost suspended routine of each entry, asks Ready whether its wait is
 * over, and lets Resume continue it, stamp its next wait or finish it. Finish destroys the frame
 * but leaves the entry in the list; Compact erases finished entries once busy_ is back to 0,
 * because passes and resumes further up the stack still use them.
 */
#include "platform/routines/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::routines {

// Entries hold plain coroutine handles that free nothing themselves, so StopAll must destroy the
// frames still suspended here.
RoutineRunner::~RoutineRunner() {
  Uninstall();
  StopAll();
}

void RoutineRunner::Install(core::World& world) {
  Uninstall();
  world_ = &world;
  routinesHook = world.AddPhaseHook(core::World::Phase::Routines, [this] { RunPass(false); });
  endOfFrameHook = world.AddPhaseHook(core::World::Phase::EndOfFrame, [this] { RunPass(true); });
  world.SetFacility<RoutineRunner>(this);
}

// Only detaches from the world: the routines stay in the list, suspended, and go on after another
// Install. The facility is cleared only if it still names this runner, so a later runner's entry
// is kept.
void RoutineRunner::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(routinesHook);
  world_->RemovePhaseHook(endOfFrameHook);
  if (world_->Facility<RoutineRunner>() == this) world_->SetFacility<RoutineRunner>(nullptr);
  world_ = nullptr;
}

long RoutineRunner::Frame() const { return world_ ? world_->time().frameCount : 0; }

RoutineHandle RoutineRunner::Start(core::Object* owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  if (owner && owner->IsDestroyed()) {
    root.destroy();
    core::Log::Warning("RoutineRunner -> routine not started: its owner is already destroyed");
    return {};
  }
  auto entry = std::make_unique<Entry>();
  entry->id = nextId++;
  entry->root = root;
  if (owner) {
    entry->owner = owner;
    entry->ownerIdentity = owner;
    entry->hasOwner = true;
  }
  Entry& started = *entry;
  // The handle is copied out first, since a routine that ends in its first stretch has its entry
  // erased by Compact below.
  const RoutineHandle handle{entry->id};
  entries.push_back(std::move(entry));
  Resume(started, root);
  if (busy_ == 0) Compact();
  return handle;
}

// Marks the entry as running so that a Stop from inside the routine only sets stopRequested;
// destroying a frame while it executes would be undefined behaviour. One resume may pass through
// several levels, since a nested routine that ends hands control to its parent, so the leaf is
// looked up again from the root before stamping.
void RoutineRunner::Resume(Entry& entry, Routine::Handle leaf) {
  entry.running = true;
  ++busy_;
  leaf.resume();
  --busy_;
  entry.running = false;
  if (entry.stopRequested || entry.root.done() || OwnerGone(entry)) {
    Finish(entry);
    return;
  }
  Stamp(Leaf(entry.root));
}

void RoutineRunner::Finish(Entry& entry) {
  // Marked done and detached before the frame is destroyed: destructors of the routine's locals
  // may call Stop or StopAll, which must not destroy it a second time.
  entry.done = true;
  Routine::Handle root = entry.root;
  entry.root = {};
  // Destroying the root destroys the nested routines it awaits along with it.
  if (root) root.destroy();
}

Routine::Handle RoutineRunner::Leaf(Routine::Handle root) {
  Routine::Handle leaf = root;
  while (leaf.promise().wait == Routine::WaitKind::Child && leaf.promise().child && !leaf.promise().child.done())
    leaf = leaf.promise().child;
  return leaf;
}

// Notes the frame and end-of-frame pass in which a wait began; Wait::await_suspend clears the flag
// for each new wait.
void RoutineRunner::Stamp(Routine::Handle leaf) {
  auto& p = leaf.promise();
  if (p.stamped) return;
  p.stamped = true;
  p.stampFrame = Frame();
  p.stampPass = endOfFramePass;
}

bool RoutineRunner::Ready(Routine::promise_type& p, bool endOfFrame, long frame) {
  using Kind = Routine::WaitKind;
  // A wait begun after pass 7 is stamped 7 and resumes in pass 8; one begun during pass 8 is
  // stamped 8 and holds until pass 9.
  if (endOfFrame) return p.wait == Kind::EndOfFrame && p.stampPass < endOfFramePass;
  // Every other wait starts counting with the frame after the one it began in.
  if (frame <= p.stampFrame) return false;
  switch (p.wait) {
    case Kind::NextFrame:
      return true;
    case Kind::GameSeconds:
      // Counts down by frame time: 0.5 s begun in frame 10 at 0.1 s a frame is first reduced in
      // frame 11 and ends in frame 15.
      p.remaining -= world_ ? world_->time().deltaTime : 0.0;
      return p.remaining <= RoutineRunner::WaitTolerance;
    case Kind::RealSeconds:
      p.remaining -= world_ ? world_->time().unscaledDeltaTime : 0.0;
      return p.remaining <= RoutineRunner::WaitTolerance;
    case Kind::Until:
      return !p.condition || p.condition();
    case Kind::While:
      return !p.condition || !p.condition();
    default:
      return false;
  }
}

void RoutineRunner::RunPass(bool endOfFrame) {
  ++busy_;
  if (endOfFrame) ++endOfFramePass;
  const long frame = Frame();
  // Routines started during this pass ran their first stretch already; they wait for the next.
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries[i];
    if (entry.done || entry.running) continue;
    if (OwnerGone(entry)) {
      Finish(entry);
      continue;
    }
    Routine::Handle leaf = Leaf(entry.root);
    if (!Ready(leaf.promise(), endOfFrame, frame)) continue;
    // A condition may have stopped this routine or destroyed its owner.
    if (entry.done) continue;
    if (entry.stopRequested || OwnerGone(entry)) {
      Finish(entry);
      continue;
    }
    Resume(entry, leaf);
  }
  --busy_;
  if (busy_ == 0) Compact();
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (!handle.IsValid()) return;
  for (auto& entry : entries) {
    if (entry->id != handle.id || entry->done) continue;
    if (entry->running)
      entry->stopRequested = true;
    else
      Finish(*entry);
    return;
  }
}

void RoutineRunner::StopAll(const core::Object& owner) {
  // Index loop: destroying a frame may start or stop other routines.
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = *entries[i];
    if (entry.done || !entry.hasOwner || entry.ownerIdentity != &owner) continue;
    if (entry.running)
      entry.stopRequested = true;
    else
      Finish(entry);
  }
}

// Called from inside a routine, it lets that one run to its next wait, and the outer pass or Start
// does the compacting.
void RoutineRunner::StopAll() {
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = *entries[i];
    if (entry.done) continue;
    if (entry.running)
      entry.stopRequested = true;
    else
      Finish(entry);
  }
  if (busy_ == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  if (!handle.IsValid()) return false;
  for (auto& entry : entries)
    if (entry->id == handle.id) return !entry->done && !entry->stopRequested && !OwnerGone(*entry);
  return false;
}

size_t RoutineRunner::RunningCount() const {
  return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [this](const auto& e) {
    return !e->done && !e->stopRequested && !OwnerGone(*e);
  }));
}

// Call only while busy_ is 0: erasing shifts the indexes RunPass walks and frees entries Resume
// still refers to.
void RoutineRunner::Compact() {
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->done; }), entries.end());
}

}  // namespace platform::routines
