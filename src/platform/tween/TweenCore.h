// Internal: the storage and timeline of every tween and sequence of one TweenManager.
// Handles point here through a shared pointer, so a handle kept after its manager is gone
// still answers (inactive) instead of touching freed memory. Nodes live in a deque (their
// addresses never move) and a killed node's slot is reused only once no callback is running.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace platform::tween {

class TweenCore {
 public:
  // A new node, alive and playing, counted against the capacity. Returns its slot.
  uint32_t Create(bool isSequence, core::Object* target, long frame);
  TweenNode* Find(uint32_t index, uint32_t generation);
  const TweenNode* Find(uint32_t index, uint32_t generation) const;
  TweenNode& At(uint32_t index) { return nodes_[index]; }

  void Update(float deltaTime, float unscaledDeltaTime, long frame);

  void Kill(uint32_t index, bool complete);
  void KillTarget(const core::Object* target, bool complete);
  void KillAll(bool complete);
  bool HasTweensOf(const core::Object* target) const;
  bool IsPlaying(uint32_t index) const;

  // Places a child tween or sequence on a sequence's timeline at the given time.
  void AddChild(uint32_t sequence, uint32_t childIndex, uint32_t childGeneration, double at);
  void AddCallback(uint32_t sequence, std::function<void()> callback, double at);
  void AddInterval(uint32_t sequence, double seconds);

  void SetCapacity(int tweens, int sequences);
  int TweenCount() const { return tweenCount; }
  int SequenceCount() const { return sequenceCount; }
  int TweenCapacity() const { return tweenCapacity; }
  int SequenceCapacity() const { return sequenceCapacity; }

  // Drops every node without running any callback (the manager is going away).
  void Shutdown();

 private:
  struct Busy {
    TweenCore& core;
    explicit Busy(TweenCore& c) : core(c) { ++core.busy_; }
    ~Busy();
  };

  static int Loops(const TweenNode& n);
  static double End(const TweenNode& n);
  bool TargetGone(const TweenNode& n) const { return n.hasTarget && !n.target.Get(); }

  void GoTo(uint32_t index, double total);
  bool Startup(uint32_t index);
  void Apply(TweenNode& n, double t);
  void SetValue(TweenNode& n, float eased, long long increments);
  glm::vec4 ReadCurrent(const TweenNode& n) const;
  void MoveSequence(uint32_t index, double t);
  void MoveInner(uint32_t index, double to);
  void Rewind(uint32_t index);
  void GoToChild(const SequenceItem& item, double total);
  void CompleteNode(uint32_t index);
  void KillNode(uint32_t index, bool complete, bool silent);
  void Fire(const std::function<void()>& callback);
  void Flush();
  void CheckCapacity(bool isSequence);

  std::deque<TweenNode> nodes_;
  std::vector<uint32_t> free;
  std::vector<uint32_t> pendingFree;
  std::vector<std::pair<uint32_t, uint32_t>> roots_;  // standalone nodes, in creation order
  int busy_ = 0;
  int suppressCallbacks = 0;
  int tweenCount = 0, sequenceCount = 0;
  int tweenCapacity = 200, sequenceCapacity = 50;
  bool warned = false;
};

}  // namespace platform::tween
