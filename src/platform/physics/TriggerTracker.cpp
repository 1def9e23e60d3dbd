/*
 * Each step asks the broadphase which objects touch every trigger's bounding box, narrows those to
 * real overlaps and stamps the matching entries in the pair map. Entries that miss the current
 * stamp are erased and become exits, the rest become enters and stays. All events are queued
 * before a handler runs, then delivered with exits first, and the handles in them are resolved
 * again at each delivery. Removing a collider takes a shorter path that erases its pairs and sends
 * their exits directly.
 */
#include "platform/physics/TriggerTracker.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionObjectKind.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

namespace {

// Appends to the caller's vector without clearing it. Returning true from process keeps the
// broadphase query going to the next box.
struct AabbCollector : btBroadphaseAabbCallback {
  explicit AabbCollector(std::vector<btCollisionObject*>& out) : found(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<btCollisionObject*>& found;
};

}  // namespace

template <class T>
TriggerTracker::Handle<T>::Handle(T* p) : ptr(p) {
  // A null pointer leaves the token empty, and an empty weak_ptr counts as expired, so Get returns
  // null for it.
  if (p) life = p->LifeToken();
}

Rigidbody* TriggerTracker::BodyOf(const Collider& c) { return c.body_ ? c.body_ : c.ownerBody; }

core::GameObject* TriggerTracker::OwnerObject(const Collider& c) {
  Rigidbody* rb = BodyOf(c);
  return rb ? &rb->gameObject() : nullptr;
}

// Needs the two layers to collide, the colliders not to share a body, and at least one side to
// have a body or be a mover.
bool TriggerTracker::Allowed(const Collider& trigger, const Collider& other) const {
  if (!physics_.GetLayerCollision(trigger.gameObject().layer, other.gameObject().layer)) return false;
  const Rigidbody* a = BodyOf(trigger);
  const Rigidbody* b = BodyOf(other);
  // Parts of one body do not trigger each other.
  if (a && a == b) return false;
  // Two pieces of fixed geometry never meet.
  return a || b || trigger.mover || other.mover;
}

// Independent of argument order: ids 7 and 3 give (3 << 32) | 7 either way, so a pair has one map
// entry.
uint64_t TriggerTracker::PairKey(const Collider& a, const Collider& b) {
  const uint32_t lo = a.id_ < b.id_ ? a.id_ : b.id_;
  const uint32_t hi = a.id_ < b.id_ ? b.id_ : a.id_;
  return (static_cast<uint64_t>(lo) << 32) | hi;
}

void TriggerTracker::Mark(Collider& a, Collider& b) {
  Collider& lo = a.id_ < b.id_ ? a : b;
  Collider& hi = a.id_ < b.id_ ? b : a;
  const uint64_t key = PairKey(a, b);
  // An existing entry keeps its entered flag and only gets a fresh stamp, so a lasting overlap
  // does not enter twice. Marking a pair again within one step changes nothing.
  auto [it, inserted] = pairs.try_emplace(key);
  if (inserted) {
    it->second.a = Handle<Collider>(&lo);
    it->second.b = Handle<Collider>(&hi);
  }
  it->second.stamp = stamp_;
}

void TriggerTracker::Update(const std::vector<Collider*>& colliders) {
  // Every pair not marked from here on keeps an older stamp, which is how the sweep below
  // recognises an ended overlap.
  ++stamp_;
  std::vector<btCollisionObject*> candidates;
  for (Collider* trigger : colliders) {
    if (!trigger->isTrigger_ || !trigger->object_) continue;
    btCollisionObject& probe = *trigger->object_;
    const btBroadphaseProxy* proxy = probe.getBroadphaseHandle();
    if (!proxy) continue;
    candidates.clear();
    AabbCollector collector(candidates);
    physics_.broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collector);
    for (btCollisionObject* o : candidates) {
      // The trigger's own box is in the broadphase too and overlaps itself.
      if (o == &probe) continue;
      if (o->getUserIndex() == KindCollider) {
        auto* other = static_cast<Collider*>(o->getUserPointer());
        // Between two triggers the one with the lower id reports the pair.
        if (other->isTrigger_ && other->id_ < trigger->id_) continue;
        if (!Allowed(*trigger, *other)) continue;
        // Body-less pieces that have both stayed put since the last step overlap exactly as
        // they did then: keep the pair as it is without testing it again.
        if (!trigger->ownerBody && !other->ownerBody && trigger->movedStep < physics_.step &&
            other->movedStep < physics_.step) {
          // Only a pair already tracked is renewed. Marking unconditionally would report an enter
          // for two shapes whose boxes touch but which do not overlap.
          if (pairs.count(PairKey(*trigger, *other))) Mark(*trigger, *other);
          continue;
        }
      } else if (o->getUserIndex() == KindBody) {
        if (static_cast<Rigidbody*>(o->getUserPointer()) == trigger->ownerBody) continue;
      } else {
        continue;
      }
      found_.clear();
      physics_.CollectOverlaps(probe, *o, found_);
      // A body can bring in several colliders, so the layer and body rules are applied to each one
      // found, not just to the candidate object.
      for (Collider* other : found_)
        if (other != trigger && Allowed(*trigger, *other)) Mark(*trigger, *other);
    }
  }

  exits_.clear();
  events_.clear();
  // No handler runs during this sweep. One that removed a collider would erase from the map being
  // iterated.
  for (auto it = pairs.begin(); it != pairs.end();) {
    Pair& p = it->second;
    if (p.stamp != stamp_) {
      exits_.push_back({Kind::Exit, it->first, p.a, p.b});
      it = pairs.erase(it);
      continue;
    }
    // A new pair gets both enter and stay in the same step. Found at stamps 5 and 6 but not 7, it
    // sends enter and stay, then stay, then exit.
    if (!p.entered) {
      p.entered = true;
      events_.push_back({Kind::Enter, it->first, p.a, p.b});
    }
    events_.push_back({Kind::Stay, it->first, p.a, p.b});
    ++it;
  }

  // Handlers may enable, disable or destroy anything: each event re-checks what it touches.
  std::vector<Event> exits, events;
  // The queues move to locals, so the member vectors are empty while handlers run. They are
  // swapped back at the end to reuse their capacity.
  exits.swap(exits_);
  events.swap(events_);
  for (const Event& e : exits) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    // The pair is already out of the map, so an exit depends only on both colliders still being in
    // memory.
    if (a && b) Deliver(Kind::Exit, *a, OwnerObject(*a), *b, OwnerObject(*b));
  }
  for (const Event& e : events) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) continue;
    // Ended meanwhile (one side removed, which sent its exit then).
    auto it = pairs.find(e.key);
    if (it == pairs.end() || it->second.stamp != stamp_) continue;
    // Looked up at delivery, since an earlier handler may have changed which body a collider
    // belongs to.
    core::GameObject* aOwner = OwnerObject(*a);
    core::GameObject* bOwner = OwnerObject(*b);
    // Most pairs have nobody listening to their stay (a range over a floor): skip those.
    if (e.kind == Kind::Stay && !ListensToStay(&a->gameObject()) && !ListensToStay(aOwner) &&
        !ListensToStay(&b->gameObject()) && !ListensToStay(bOwner))
      continue;
    Deliver(e.kind, *a, aOwner, *b, bOwner);
  }
  exits.clear();
  events.clear();
  exits_.swap(exits);
  events_.swap(events);
}

// Erases every pair of the collider before sending anything, so an Update in the middle of its
// deliveries no longer finds them and skips their queued events. Without sendExits the pairs
// vanish silently.
void TriggerTracker::ColliderRemoved(Collider& c, core::GameObject* owner, bool sendExits) {
  std::vector<Handle<Collider>> others;
  for (auto it = pairs.begin(); it != pairs.end();) {
    Pair& p = it->second;
    if (p.a.ptr != &c && p.b.ptr != &c) {
      ++it;
      continue;
    }
    if (p.entered) others.push_back(p.a.ptr == &c ? p.b : p.a);
    it = pairs.erase(it);
  }
  if (!sendExits) return;
  const Handle<Collider> self(&c);
  const Handle<core::GameObject> ownerHandle(owner);
  for (const auto& h : others) {
    Collider* other = h.Get();
    // A handler may have destroyed the collider, after which the reference c must not be used.
    if (!self.Get()) return;
    if (!other) continue;
    Deliver(Kind::Exit, c, ownerHandle.Get(), *other, OwnerObject(*other));
  }
}

// Makes up to four sends: each collider's object, then the object of its body, hears about the
// other collider's object. The body's object is left out when it is the collider's own, which
// would otherwise be called twice.
void TriggerTracker::Deliver(Kind kind, Collider& a, core::GameObject* aOwner, Collider& b, core::GameObject* bOwner) {
  const Handle<core::GameObject> A(&a.gameObject()), B(&b.gameObject());
  const Handle<core::GameObject> PA(aOwner != A.ptr ? aOwner : nullptr), PB(bOwner != B.ptr ? bOwner : nullptr);
  const Handle<Collider> ca(&a), cb(&b);
  // Handlers may cause nested deliveries (exits of what they disable): restore on the way out.
  const Handle<Collider>* outer = currentOther_;
  // Points at a local handle, so it has to be put back before this function returns.
  currentOther_ = &cb;
  Send(kind, A, B);
  Send(kind, PA, B);
  currentOther_ = &ca;
  Send(kind, B, A);
  Send(kind, PB, A);
  currentOther_ = outer;
}

bool TriggerTracker::ListensToStay(const core::GameObject* object) {
  if (!object) return false;
  for (const auto& c : object->components())
    if (c->HasHook(core::Component::HookTriggerStay)) return true;
  return false;
}

void TriggerTracker::Send(Kind kind, const Handle<core::GameObject>& target, const Handle<core::GameObject>& other) {
  // Index loop: a handler may add components, or destroy the objects.
  for (size_t i = 0;; ++i) {
    core::GameObject* t = target.Get();
    core::GameObject* o = other.Get();
    // Checked again before every component, because the previous handler may have destroyed or
    // deactivated the target. An inactive target gets no call, not even an exit.
    if (!t || !o || t->IsDestroyed() || !t->activeInHierarchy()) return;
    const auto& components = t->components();
    // The size is read anew each pass, so a component appended by a handler is reached in the same
    // send if it is already awake.
    if (i >= components.size()) return;
    core::Component* component = components[i].get();
    if (component->IsDestroyed() || !component->awakened()) continue;
    switch (kind) {
      case Kind::Enter:
        component->OnTriggerEnter(*o);
        break;
      case Kind::Stay:
        component->OnTriggerStay(*o);
        break;
      case Kind::Exit:
        component->OnTriggerExit(*o);
        break;
    }
  }
}

}  // namespace platform::physics
