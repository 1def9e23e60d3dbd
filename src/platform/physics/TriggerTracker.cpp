#include "platform/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionObjectKind.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereContact.h"

namespace platform::physics {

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

Collider* TriggerTracker::ColliderOf(const btCollisionObject& o, int childIndex) {
  if (o.getUserIndex() == KindCollider) return static_cast<Collider*>(o.getUserPointer());
  if (o.getUserIndex() != KindBody) return nullptr;
  auto* compound = static_cast<const btCompoundShape*>(o.getCollisionShape());
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

bool TriggerTracker::SphereTouching(const btCollisionObject& probe, const btCollisionObject& other) {
  if (probe.getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return false;
  const auto& sphere = *static_cast<const btSphereShape*>(probe.getCollisionShape());
  const btVector3& centre = probe.getWorldTransform().getOrigin();
  const btCollisionShape& shape = *other.getCollisionShape();
  // The gap Bullet still counts as contact: its breaking threshold for these two objects.
  float contactDistance = gContactBreakingThreshold;
  if (physics_.triggerDispatcher->getDispatcherFlags() &
      btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD)
    contactDistance = std::min(sphere.getContactBreakingThreshold(gContactBreakingThreshold),
                               shape.getContactBreakingThreshold(gContactBreakingThreshold));
  if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
    if (other.getUserIndex() != KindCollider) return false;
    const std::optional<bool> touches =
        SphereTouches(centre, sphere.getRadius(), shape, other.getWorldTransform(), contactDistance);
    if (!touches) return false;
    if (Collider* c = *touches ? ColliderOf(other, -1) : nullptr) found_.push_back(c);
    return true;
  }
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  const size_t first = found_.size();
  btVector3 sphereMin, sphereMax;
  sphere.getAabb(probe.getWorldTransform(), sphereMin, sphereMax);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btCollisionShape& child = *compound.getChildShape(i);
    const btTransform pose = other.getWorldTransform() * compound.getChildTransform(i);
    // A compound's children are tested only where their bounds overlap the other shape's.
    btVector3 childMin, childMax;
    child.getAabb(pose, childMin, childMax);
    if (!TestAabbAgainstAabb2(sphereMin, sphereMax, childMin, childMax)) continue;
    const std::optional<bool> touches = SphereTouches(centre, sphere.getRadius(), child, pose, contactDistance);
    if (!touches) {
      found_.resize(first);
      return false;
    }
    Collider* c = *touches ? ColliderOf(other, i) : nullptr;
    if (c && std::find(found_.begin(), found_.end(), c) == found_.end()) found_.push_back(c);
  }
  return true;
}

void TriggerTracker::Touching(btBroadphasePair& pair, const btCollisionObject& other) {
  found_.clear();
  auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (SphereTouching(o0 == &other ? *o1 : *o0, other)) return;
  const btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
  // The pair keeps its algorithm (and the manifolds in it) for as long as the bounds overlap.
  if (!pair.m_algorithm)
    pair.m_algorithm = physics_.triggerDispatcher->findAlgorithm(&w0, &w1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  if (!pair.m_algorithm) return;
  btManifoldResult result(&w0, &w1);
  pair.m_algorithm->processCollision(&w0, &w1, physics_.dynamics->getDispatchInfo(), &result);
  manifolds_.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds_);
  for (int m = 0; m < manifolds_.size(); ++m) {
    const btPersistentManifold& manifold = *manifolds_[m];
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      // A compound reports which of its children touched.
      const int child = manifold.getBody0() == &other ? point.m_index0 : point.m_index1;
      Collider* c = ColliderOf(other, child);
      if (c && std::find(found_.begin(), found_.end(), c) == found_.end()) found_.push_back(c);
    }
  }
}

void TriggerTracker::Update() {
  ++stamp_;
  // Bullet's step and the poses written since have already paired every trigger with what its
  // bounds overlap; only those pairs get a narrow phase, with the algorithm the pair keeps.
  btBroadphasePairArray& pairArray = physics_.dynamics->getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairArray.size(); ++i) {
    btBroadphasePair& pair = pairArray[i];
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool trigger0 = !o0->hasContactResponse(), trigger1 = !o1->hasContactResponse();
    if (!trigger0 && !trigger1) continue;
    // Between two triggers the one with the lower id reports the pair.
    bool firstReports = trigger0;
    if (trigger0 && trigger1)
      firstReports =
          static_cast<Collider*>(o0->getUserPointer())->id_ < static_cast<Collider*>(o1->getUserPointer())->id_;
    const btCollisionObject& probe = firstReports ? *o0 : *o1;
    const btCollisionObject& o = firstReports ? *o1 : *o0;
    auto* trigger = static_cast<Collider*>(probe.getUserPointer());
    if (o.getUserIndex() == KindCollider) {
      auto* other = static_cast<Collider*>(o.getUserPointer());
      if (!Allowed(*trigger, *other)) continue;
      // Body-less pieces that have both stayed put since the last step overlap exactly as
      // they did then: keep the pair as it is without testing it again.
      if (!trigger->ownerBody && !other->ownerBody && trigger->movedStep < physics_.step &&
          other->movedStep < physics_.step) {
        if (pairs.count(PairKey(*trigger, *other))) Mark(*trigger, *other);
        continue;
      }
    } else if (o.getUserIndex() == KindBody) {
      if (static_cast<Rigidbody*>(o.getUserPointer()) == trigger->ownerBody) continue;
    } else {
      continue;
    }
    Touching(pair, o);
    for (Collider* other : found_)
      if (other != trigger && Allowed(*trigger, *other)) Mark(*trigger, *other);
  }

  exits_.clear();
  events_.clear();
  for (auto it = pairs.begin(); it != pairs.end();) {
    Pair& p = it->second;
    if (p.stamp != stamp_) {
      exits_.push_back({Kind::Exit, it->first, std::move(p.a), std::move(p.b)});
      it = pairs.erase(it);
      continue;
    }
    // Enters and stays find their pair again by its key: its handles are not copied.
    if (!p.entered) {
      p.entered = true;
      events_.push_back({Kind::Enter, it->first});
    }
    events_.push_back({Kind::Stay, it->first});
    ++it;
  }

  // Handlers may enable, disable or destroy anything: each event re-checks what it touches.
  std::vector<Event> exits;
  std::vector<Due> events;
  exits.swap(exits_);
  events.swap(events_);
  for (const Event& e : exits) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (a && b) Deliver(Kind::Exit, *a, OwnerObject(*a), *b, OwnerObject(*b));
  }
  for (const Due& e : events) {
    // Ended meanwhile (one side removed, which sent its exit then).
    auto it = pairs.find(e.key);
    if (it == pairs.end() || it->second.stamp != stamp_) continue;
    Collider* a = it->second.a.Get();
    Collider* b = it->second.b.Get();
    if (!a || !b) continue;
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
    if (!t || !o || t->IsDestroyed() || !t->activeInHierarchy()) return;
    const auto& components = t->components();
    if (i >= components.size()) return;
    core::Component* component = components[i].get();
    if (component->IsDestroyed() || !component->awakened()) continue;
    // Stays come every step: only the components that take them are called.
    if (kind == Kind::Stay && !component->HasHook(core::Component::HookTriggerStay)) continue;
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
