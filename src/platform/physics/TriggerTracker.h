// Keeps the set of overlapping trigger pairs from step to step and turns its changes into
// OnTriggerEnter/Stay/Exit calls on both objects (and on the objects owning their bodies).
// Internal to the physics library; PhysicsWorld drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"

namespace platform::core {
class GameObject;
}

namespace platform::physics {

class Collider;
class PhysicsWorld;

class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsWorld& physics) : physics_(physics) {}

  // Finds this step's overlaps of every trigger, then sends enter, stay and exit.
  void Update(const std::vector<Collider*>& colliders);
  // The collider leaves the world: exit for each of its pairs, to the sides still active.
  void ColliderRemoved(Collider& c, bool sendExits);
  void Clear() { pairs_.clear(); }
  size_t pairCount() const { return pairs_.size(); }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    core::WeakRef<Collider> a, b;
    uint32_t stamp = 0;
    bool entered = false;
  };
  struct Event {
    Kind kind;
    uint64_t key;
    core::WeakRef<Collider> a, b;
  };

  bool Allowed(const Collider& trigger, const Collider& other) const;
  void Mark(Collider& a, Collider& b);
  void Deliver(Kind kind, Collider& a, Collider& b);
  static void Send(Kind kind, core::GameObject& target, core::GameObject& other);

  PhysicsWorld& physics_;
  std::unordered_map<uint64_t, Pair> pairs_;
  uint32_t stamp_ = 0;
  std::vector<Event> events_;
  std::vector<Collider*> found_;
};

}  // namespace platform::physics
