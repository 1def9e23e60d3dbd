// Keeps the set of overlapping trigger pairs from step to step and turns its changes into
// OnTriggerEnter/Stay/Exit calls on both objects (and on the objects owning their bodies).
// Internal to the physics library; PhysicsWorld drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <LinearMath/btAlignedObjectArray.h>

class btCollisionObject;
class btPersistentManifold;
struct btBroadphasePair;

namespace platform::core {
class GameObject;
}

namespace platform::physics {

class Collider;
class PhysicsWorld;
class Rigidbody;

class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsWorld& physics) : physics_(physics) {}

  // Finds this step's overlaps of every trigger among the pairs Bullet's broad phase keeps
  // (read after the step and after the poses written since), then sends exit, enter and stay.
  void Update();
  // The collider has left the world: exit for each of its pairs, to the sides still active.
  // owner is the object of the body it belonged to, if any.
  void ColliderRemoved(Collider& c, core::GameObject* owner, bool sendExits);
  void Clear() { pairs.clear(); }
  size_t pairCount() const { return pairs.size(); }
  // The collider on the far side of the trigger call being made, or null.
  Collider* currentOther() const { return currentOther_ ? currentOther_->Get() : nullptr; }

 private:
  enum class Kind { Enter, Stay, Exit };
  // A pointer that knows whether its target's memory is still there (destroyed objects
  // still get their exits while they are being taken apart).
  template <class T>
  struct Handle {
    T* ptr = nullptr;
    std::weak_ptr<char> life;
    Handle() = default;
    explicit Handle(T* p);
    T* Get() const { return life.expired() ? nullptr : ptr; }
  };
  struct Pair {
    Handle<Collider> a, b;
    uint32_t stamp = 0;
    bool entered = false;
  };
  struct Event {
    Kind kind;
    uint64_t key;
    Handle<Collider> a, b;
  };

  bool Allowed(const Collider& trigger, const Collider& other) const;
  static bool ListensToStay(const core::GameObject* object);
  static uint64_t PairKey(const Collider& a, const Collider& b);
  void Mark(Collider& a, Collider& b);
  void Deliver(Kind kind, Collider& a, core::GameObject* aOwner, Collider& b, core::GameObject* bOwner);
  static void Send(Kind kind, const Handle<core::GameObject>& target, const Handle<core::GameObject>& other);
  static Rigidbody* BodyOf(const Collider& c);
  // The collider of a collision object, or of a compound's child.
  static Collider* ColliderOf(const btCollisionObject& o, int childIndex);
  // Fills found_ with the colliders of other that touch the trigger on the pair's other side.
  void Touching(btBroadphasePair& pair, const btCollisionObject& other);
  // The same for a sphere trigger against spheres, capsules and boxes, in closed form;
  // false (and nothing found) when other has a shape of another kind.
  bool SphereTouching(const btCollisionObject& probe, const btCollisionObject& other);
  static core::GameObject* OwnerObject(const Collider& c);

  PhysicsWorld& physics_;
  std::unordered_map<uint64_t, Pair> pairs;
  uint32_t stamp_ = 0;
  struct Due {
    Kind kind;
    uint64_t key;
  };
  std::vector<Event> exits_;
  std::vector<Due> events_;
  std::vector<Collider*> found_;
  btAlignedObjectArray<btPersistentManifold*> manifolds_;
  const Handle<Collider>* currentOther_ = nullptr;
};

}  // namespace platform::physics
