#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionObjectKind.h"
#include "platform/physics/RayShapes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerTracker.h"

namespace platform::physics {

namespace {

// Pairs of fixed or kinematic objects, which cannot push each other, are not even created.
// Every pair with a trigger is kept: the trigger tracker reads them after the step, and
// decides there (layers, movers) whether the two may meet, as those change at run time.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return true;
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
  }
};

// The step's narrow phase leaves trigger pairs to the trigger tracker.
void ContactNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!a->hasContactResponse() || !b->hasContactResponse()) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Runs the narrow phase of trigger pairs for the trigger tracker. Its manifolds are its own,
// so they never reach the solver or the islands; it shares the world's configuration, and
// with it the pools that the pair cache frees the pairs' algorithms into.
class TriggerDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  // The tracker has already decided; Bullet would skip two resting objects.
  bool needsCollision(const btCollisionObject*, const btCollisionObject*) override { return true; }
  bool needsResponse(const btCollisionObject*, const btCollisionObject*) override { return false; }
};

struct AabbCollector : btBroadphaseAabbCallback {
  explicit AabbCollector(std::vector<btCollisionObject*>& out) : found(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<btCollisionObject*>& found;
};

// Collects the colliders of the candidate that touch the probe (one per compound child).
struct ContactCollector : btCollisionWorld::ContactResultCallback {
  ContactCollector(const btCollisionObject& p, std::vector<Collider*>& out) : probe(&p), found(out) {}
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // The probe may arrive on either side, so the other wrapper is found by comparing objects. For
    // a compound that wrapper holds the child shape, whose user pointer names its collider. One
    // collider can give several contact points, hence the search before adding.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
    auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* probe;
  std::vector<Collider*>& found;
};

int LayerOf(const btCollisionObject& o) {
  auto* component = static_cast<const core::Component*>(o.getUserPointer());
  // The & 31 keeps later shifts within 32 bits: layer 33 counts as layer 1. For a Rigidbody this
  // is the layer of the body's own object, not of its child colliders.
  return component ? (component->gameObject().layer & 31) : 0;
}

Collider* ColliderOfHit(const btCollisionObject& o, int childIndex) {
  if (o.getUserIndex() == KindCollider) return static_cast<Collider*>(o.getUserPointer());
  if (o.getUserIndex() != KindBody) return nullptr;
  auto* compound = static_cast<const btCompoundShape*>(o.getCollisionShape());
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

bool Moved(const glm::vec3& p, const glm::quat& r, const glm::vec3& lastP, const glm::quat& lastR) {
  const glm::vec3 d = p - lastP;
  // The distance is squared, so the limit is 0.0001 units. For rotation, q and -q mean the same
  // orientation, hence the absolute dot product; the limit is about 0.16 degrees. The slack keeps
  // rounding between writing and reading a transform from looking like a move.
  if (glm::dot(d, d) > 1e-8f) return true;
  return std::abs(glm::dot(r, lastR)) < 1.f - 1e-6f;
}

bool SameScale(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}

btTransform StandalonePose(const core::Transform& t, const glm::vec3& center) {
  const glm::quat rotation = t.rotation();
  // The centre uses the signed scale while shapes are built from its absolute value, so a mirrored
  // offset lands on the other side without a negative size. At position (5, 0, 0) without
  // rotation, centre (1, 0, 0) gives x = 7 for a lossy scale of 2 and x = 3 for -2.
  return ToBt(t.position() + rotation * (center * t.lossyScale()), rotation);
}

// A body's Bullet frame: the object's pose moved to the body's centre of mass.
btTransform BodyPose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& centerOfMass) {
  return ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
}

// A kinematic body that jumps this far in one step was placed, not moved: no velocity.
constexpr float kTeleportDistance = 2.f;

}  // namespace

// Adds the layer matrix and ragdoll groups to Bullet's own test, for every pair and step,
// so that layer changes take effect at once.
class LayerDispatcher : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& physics)
      : btCollisionDispatcher(configuration), physics_(physics) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && physics_.ShouldTouch(*a, *b);
  }

 private:
  const PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld() {
  std::fill(std::begin(layerMasks), std::end(layerMasks), AllLayers);
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<LayerDispatcher>(configuration_.get(), *this);
  dispatcher->setNearCallback(ContactNearCallback);
  triggerDispatcher = std::make_unique<TriggerDispatcher>(configuration_.get());
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // Bounds stretched ahead of a moving body by its own size: walking enemies then look for
  // new neighbours every few steps instead of every step.
  broadphase->setVelocityPrediction(1.f);
  broadphase_ = std::move(broadphase);
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  filter = std::make_unique<PairFilter>();
  dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase_.get(), solver.get(),
                                                       configuration_.get());
  dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
  // Static geometry is left alone unless it moves; active bodies are refreshed by Bullet.
  dynamics->setForceUpdateAllAabbs(false);
  dynamics->setGravity(ToBt(gravity_));
  triggers_ = std::make_unique<TriggerTracker>(*this);
}

PhysicsWorld::~PhysicsWorld() {
  Uninstall();
  DetachAll();
}

void PhysicsWorld::Install(core::World& world) {
  if (world_) Uninstall();
  world_ = &world;
  world.SetFacility<PhysicsWorld>(this);
  hookId = world.AddPhaseHook(core::World::Phase::PhysicsStep, [this] { Step(world_->time().fixedDeltaTime); });
  // Colliders enabled from now on register through the facility in OnEnable; this pass picks up
  // what was enabled earlier. The physics_ tests skip components that already belong to a physics
  // world, and those not yet awake are passed over.
  world.ForEachObject([this](core::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& component : o.components()) {
      if (!component->awakened() || !component->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && !rb->physics_) AddRigidbody(*rb);
      if (auto* c = dynamic_cast<Collider*>(component.get()); c && !c->physics_) AddCollider(*c);
    }
  });
}

void PhysicsWorld::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(hookId);
  if (world_->Facility<PhysicsWorld>() == this) world_->SetFacility<PhysicsWorld>(nullptr);
  DetachAll();
  world_ = nullptr;
  hookId = 0;
}

void PhysicsWorld::DetachAll() {
  for (auto& joint : joints) dynamics->removeConstraint(joint.constraint.get());
  joints.clear();
  for (Collider* c : colliders) {
    Unplace(*c);
    c->physics_ = nullptr;
    c->dirty = false;
    c->slot = -1;
  }
  for (Rigidbody* rb : bodies_) {
    if (rb->body_) {
      rb->velocity_ = ToGlm(rb->body_->getLinearVelocity());
      rb->angularVelocity_ = ToGlm(rb->body_->getAngularVelocity());
      if (rb->body_->isInWorld()) dynamics->removeRigidBody(rb->body_.get());
    }
    rb->body_.reset();
    rb->compound_.reset();
    rb->bodiless = false;
    rb->colliders.clear();
    rb->physics_ = nullptr;
    rb->dirty = false;
    rb->slot = -1;
  }
  colliders.clear();
  bodies_.clear();
  dirtyColliders.clear();
  dirtyBodies.clear();
  triggers_->Clear();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  dynamics->setGravity(ToBt(gravity));
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && rb->useGravity_) rb->body_->setGravity(ToBt(gravity));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  const int a = std::clamp(layerA, 0, 31), b = std::clamp(layerB, 0, 31);
  if (collide) {
    layerMasks[a] |= 1u << b;
    layerMasks[b] |= 1u << a;
  } else {
    layerMasks[a] &= ~(1u << b);
    layerMasks[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  return (layerMasks[std::clamp(layerA, 0, 31)] >> std::clamp(layerB, 0, 31)) & 1u;
}

bool PhysicsWorld::ShouldTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  if (!GetLayerCollision(LayerOf(a), LayerOf(b))) return false;
  if (a.getUserIndex() == KindBody && b.getUserIndex() == KindBody) {
    const int ga = static_cast<const Rigidbody*>(a.getUserPointer())->ignoreGroup;
    const int gb = static_cast<const Rigidbody*>(b.getUserPointer())->ignoreGroup;
    if (ga != 0 && ga == gb) return false;
  }
  return true;
}

Collider* PhysicsWorld::triggerCollider() const { return triggers_->currentOther(); }

// ---- registration -------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.physics_) return;
  c.physics_ = this;
  c.id_ = nextColliderId++;
  c.slot = static_cast<int>(colliders.size());
  colliders.push_back(&c);
  MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool sendExits) {
  if (c.physics_ != this) return;
  Rigidbody* owner = c.body_ ? c.body_ : c.ownerBody;
  core::GameObject* ownerObject = owner ? &owner->gameObject() : nullptr;
  Unplace(c);
  Collider* last = colliders.back();
  // The last collider fills the gap: removing A from [A, B, C] leaves [C, B] with C in slot 0, so
  // the order of the list changes. When c itself is last, the assignments change nothing and its
  // slot is reset below.
  colliders[static_cast<size_t>(c.slot)] = last;
  last->slot = c.slot;
  colliders.pop_back();
  if (c.dirty) dirtyColliders.erase(std::find(dirtyColliders.begin(), dirtyColliders.end(), &c));
  c.physics_ = nullptr;
  c.dirty = false;
  c.slot = -1;
  c.mover = false;
  // Last: the exit handlers may enable, disable or destroy anything.
  triggers_->ColliderRemoved(c, ownerObject, sendExits);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  if (rb.physics_) return;
  rb.physics_ = this;
  rb.slot = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
  MarkDirty(rb);
  // Colliders below may have belonged to no body or to a body further up.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->physics_ == this) MarkDirty(*c);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  if (rb.physics_ != this) return;
  RemoveJointsOf(rb);
  if (rb.body_) {
    rb.velocity_ = ToGlm(rb.body_->getLinearVelocity());
    rb.angularVelocity_ = ToGlm(rb.body_->getAngularVelocity());
    if (rb.body_->isInWorld()) dynamics->removeRigidBody(rb.body_.get());
  }
  for (Collider* c : rb.colliders) {
    if (rb.compound_ && c->shape) rb.compound_->removeChildShape(c->shape.get());
    c->body_ = nullptr;
    MarkDirty(*c);
  }
  rb.colliders.clear();
  for (Collider* c : colliders)
    if (c->ownerBody == &rb) {
      c->ownerBody = nullptr;
      MarkDirty(*c);
    }
  rb.body_.reset();
  rb.compound_.reset();
  rb.bodiless = false;
  Rigidbody* last = bodies_.back();
  bodies_[static_cast<size_t>(rb.slot)] = last;
  last->slot = rb.slot;
  bodies_.pop_back();
  if (rb.dirty) dirtyBodies.erase(std::find(dirtyBodies.begin(), dirtyBodies.end(), &rb));
  rb.physics_ = nullptr;
  rb.dirty = false;
  rb.slot = -1;
}

void PhysicsWorld::MarkDirty(Collider& c) {
  if (c.dirty || c.physics_ != this) return;
  c.dirty = true;
  dirtyColliders.push_back(&c);
}

void PhysicsWorld::MarkDirty(Rigidbody& rb) {
  if (rb.dirty || rb.physics_ != this) return;
  rb.dirty = true;
  dirtyBodies.push_back(&rb);
}

Rigidbody* PhysicsWorld::FindBody(core::GameObject& object) const {
  for (core::GameObject* o = &object; o; o = o->parent())
    for (auto& component : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->physics_ == this) return rb;
  return nullptr;
}

void PhysicsWorld::Flush() {
  // Colliders come first because placing them changes the bodies' child lists and marks those
  // bodies dirty; a body that gains five colliders is then rebuilt once. The flag is cleared
  // before Place, so a collider marked again meanwhile is queued for another round of the loop.
  while (!dirtyColliders.empty()) {
    std::vector<Collider*> pending;
    pending.swap(dirtyColliders);
    for (Collider* c : pending) {
      c->dirty = false;
      Place(*c);
    }
  }
  std::vector<Rigidbody*> bodies;
  bodies.swap(dirtyBodies);
  for (Rigidbody* rb : bodies) {
    rb->dirty = false;
    Rebuild(*rb);
  }
}

void PhysicsWorld::Unplace(Collider& c) {
  // Bullet holds raw pointers, so the object leaves the world before it is freed, and the shape is
  // freed last because the object or the compound refers to it until then.
  if (c.object_) {
    dynamics->removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  if (c.body_) {
    Rigidbody& rb = *c.body_;
    rb.colliders.erase(std::remove(rb.colliders.begin(), rb.colliders.end(), &c), rb.colliders.end());
    if (rb.compound_ && c.shape) rb.compound_->removeChildShape(c.shape.get());
    MarkDirty(rb);
    c.body_ = nullptr;
  }
  c.ownerBody = nullptr;
  c.shape.reset();
}

void PhysicsWorld::Place(Collider& c) {
  Unplace(c);
  core::GameObject& object = c.gameObject();
  core::Transform& t = object.transform();
  // Parent, matrix and scale are remembered for DetectChanges and SyncTriggers to compare with.
  // The scale loses its sign and is floored at 0.0001, which gives CreateShape the positive values
  // it counts on, even for an object scaled to zero.
  c.placedParent = object.parent();
  c.placedMatrix = t.localToWorldMatrix();
  c.movedStep = step;
  c.placedScale = glm::abs(t.lossyScale());
  c.shape = c.CreateShape(glm::max(c.placedScale, glm::vec3(1e-4f)));
  c.shape->setUserPointer(&c);
  Rigidbody* rb = FindBody(object);
  // A solid collider under a body gets its pose and bounds through the compound, which Rebuild
  // fills later. A trigger keeps an object of its own even there and remembers the body in
  // ownerBody.
  c.ownerBody = rb;
  if (rb && !c.isTrigger_) {
    c.body_ = rb;
    rb->colliders.push_back(&c);
    MarkDirty(*rb);
    return;
  }
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(c.shape.get());
  o->setUserPointer(&c);
  o->setUserIndex(KindCollider);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setFriction(c.friction_);
  o->setRestitution(c.bounciness_);
  o->setWorldTransform(StandalonePose(t, c.center_));
  // Fixed until it moves: Bullet then need not refresh its bounds every step.
  o->forceActivationState(ISLAND_SLEEPING);
  c.object_ = std::move(o);
  dynamics->addCollisionObject(c.object_.get());
  if (c.mover) MakeMover(c);
}

void PhysicsWorld::UpdateStandalonePose(Collider& c) {
  core::Transform& t = c.transform();
  c.placedMatrix = t.localToWorldMatrix();
  c.movedStep = step;
  c.object_->setWorldTransform(StandalonePose(t, c.center_));
  // With setForceUpdateAllAabbs(false) Bullet does not refresh the bounds of a sleeping object, so
  // they are updated here.
  dynamics->updateSingleAabb(c.object_.get());
}

void PhysicsWorld::MakeMover(Collider& c) {
  c.mover = true;
  if (!c.object_ || c.isTrigger_) return;
  // Moved geometry acts as a kinematic object, so that it wakes the bodies it touches.
  const int flags = c.object_->getCollisionFlags();
  c.object_->setCollisionFlags((flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
  c.object_->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Rebuild(Rigidbody& rb, bool needBody) {
  core::Transform& t = rb.transform();
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  if (!rb.body_ && Parked(rb) && !needBody) {
    // As a body would be placed: no centre offset without colliders, and no velocity yet.
    rb.bodiless = true;
    rb.centerOfMass = glm::vec3(0.f);
    rb.parkedPosition = rb.parkedPreviousPosition = position;
    rb.parkedRotation = rb.parkedPreviousRotation = rotation;
    rb.lastPosition = position;
    rb.lastRotation = rotation;
    rb.placedScale = glm::abs(t.lossyScale());
    return;
  }
  rb.bodiless = false;
  if (!rb.compound_) rb.compound_ = std::make_unique<btCompoundShape>();
  if (rb.body_ && rb.body_->isInWorld()) dynamics->removeRigidBody(rb.body_.get());
  btCompoundShape& compound = *rb.compound_;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

  // Children relative to the object's frame; the body's own frame sits at their mean centre
  // so that it turns about a sensible centre of mass.
  const btTransform frame = ToBt(position, rotation);
  const btTransform inverse = frame.inverse();
  std::vector<btTransform> locals;
  locals.reserve(rb.colliders.size());
  btVector3 center(0, 0, 0);
  for (Collider* c : rb.colliders) {
    locals.push_back(inverse * StandalonePose(c->transform(), c->center_));
    center += locals.back().getOrigin();
  }
  if (!locals.empty()) center /= static_cast<btScalar>(locals.size());
  rb.centerOfMass = ToGlm(center);
  for (size_t i = 0; i < locals.size(); ++i) {
    btTransform local = locals[i];
    local.setOrigin(local.getOrigin() - center);
    compound.addChildShape(local, rb.colliders[i]->shape.get());
  }

  if (!rb.body_) CreateBody(rb);
  btRigidBody& body = *rb.body_;
  body.setCollisionShape(&compound);
  const btTransform world = frame * btTransform(btQuaternion::getIdentity(), center);
  body.setWorldTransform(world);
  body.setInterpolationWorldTransform(world);
  rb.lastPosition = position;
  rb.lastRotation = rotation;
  rb.placedScale = glm::abs(t.lossyScale());
  ApplyMaterial(rb);
  ConfigureBody(rb);
  if (!Parked(rb)) dynamics->addRigidBody(&body);
}

void PhysicsWorld::CreateBody(Rigidbody& rb) {
  if (!rb.compound_) rb.compound_ = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, rb.compound_.get(), btVector3(1, 1, 1));
  rb.body_ = std::make_unique<btRigidBody>(info);
  rb.body_->setUserPointer(&rb);
  rb.body_->setUserIndex(KindBody);
  rb.body_->setLinearVelocity(ToBt(rb.velocity_));
  rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_));
}

bool PhysicsWorld::Parked(const Rigidbody& rb) { return rb.isKinematic_ && rb.colliders.empty(); }

void PhysicsWorld::DeriveKinematicVelocity(const Rigidbody& rb) const {
  btRigidBody& body = *rb.body_;
  if (body.isInWorld()) return;
  btVector3 linear(0, 0, 0), angular(0, 0, 0);
  if (stepDt > 0)
    btTransformUtil::calculateVelocity(body.getInterpolationWorldTransform(), body.getWorldTransform(), stepDt, linear,
                                       angular);
  body.setLinearVelocity(linear);
  body.setAngularVelocity(angular);
}

glm::vec3 PhysicsWorld::BodilessVelocity(const Rigidbody& rb, bool angular) const {
  btVector3 linear(0, 0, 0), turn(0, 0, 0);
  if (stepDt > 0)
    btTransformUtil::calculateVelocity(BodyPose(rb.parkedPreviousPosition, rb.parkedPreviousRotation, rb.centerOfMass),
                                       BodyPose(rb.parkedPosition, rb.parkedRotation, rb.centerOfMass), stepDt, linear,
                                       turn);
  return ToGlm(angular ? turn : linear);
}

void PhysicsWorld::ReposeBodiless(Rigidbody& rb) {
  core::Transform& t = rb.transform();
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  // Without colliders the centre of mass is the object's origin: the frames' origins are the
  // positions themselves.
  const bool jump = (ToBt(position) - ToBt(rb.parkedPosition)).length() > kTeleportDistance;
  rb.parkedPreviousPosition = jump ? position : rb.parkedPosition;
  rb.parkedPreviousRotation = jump ? rotation : rb.parkedRotation;
  rb.parkedPosition = position;
  rb.parkedRotation = rotation;
  rb.lastPosition = position;
  rb.lastRotation = rotation;
}

void PhysicsWorld::ApplyMaterial(Rigidbody& rb) {
  const Collider* first = rb.colliders.empty() ? nullptr : rb.colliders.front();
  rb.body_->setFriction(first ? first->friction_ : 0.5f);
  rb.body_->setRestitution(first ? first->bounciness_ : 0.f);
}

void PhysicsWorld::ConfigureBody(Rigidbody& rb) {
  btRigidBody& body = *rb.body_;
  // setMassProps marks a massless body static, so the flags are set after it.
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body without colliders has no shape to derive inertia from and gets a tenth of its mass on
    // each axis: mass 5 gives 0.5.
    btVector3 inertia(1, 1, 1);
    if (rb.compound_->getNumChildShapes() > 0)
      rb.compound_->calculateLocalInertia(rb.mass_, inertia);
    else
      inertia *= rb.mass_ * 0.1f;
    body.setMassProps(rb.mass_, inertia);
    body.setCollisionFlags(flags);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  if (rb.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity_));
  } else {
    // Bullet hands the world's gravity to a dynamic body when it is added, unless this flag is
    // set; the zero below would otherwise be overwritten by a later addRigidBody.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  const int k = rb.constraints_;
  body.setLinearFactor(btVector3((k & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 (k & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 (k & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
  body.setAngularFactor(btVector3((k & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  (k & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  (k & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
  body.setDamping(0, 0);  // drag is applied by the step itself, with the engine's formula
  body.updateInertiaTensor();
}

void PhysicsWorld::ApplySettings(Rigidbody& rb) {
  if (rb.bodiless) {
    // Still parked, the settings wait for a body. Leaving the park (a ragdoll going limp), it
    // gets the body it would have had there, at its last two poses: it leaves with the walk's
    // speed and enters the world as such a body always did.
    if (Parked(rb)) return;
    rb.bodiless = false;
    rb.velocity_ = BodilessVelocity(rb, false);
    rb.angularVelocity_ = BodilessVelocity(rb, true);
    CreateBody(rb);
    rb.body_->setWorldTransform(BodyPose(rb.parkedPosition, rb.parkedRotation, rb.centerOfMass));
    rb.body_->setInterpolationWorldTransform(
        BodyPose(rb.parkedPreviousPosition, rb.parkedPreviousRotation, rb.centerOfMass));
    ApplyMaterial(rb);
  }
  if (!rb.body_) return;
  // Leaving and re-entering the world re-sorts the pairs: a body that became dynamic gets
  // contacts with what it already overlaps.
  if (rb.body_->isInWorld())
    dynamics->removeRigidBody(rb.body_.get());
  else
    DeriveKinematicVelocity(rb);  // leaving the park (a ragdoll going limp) with the walk's speed
  ConfigureBody(rb);
  if (!Parked(rb)) dynamics->addRigidBody(rb.body_.get());
}

void PhysicsWorld::Snap(Rigidbody& rb) {
  if (rb.bodiless) {
    core::Transform& t = rb.transform();
    rb.lastPosition = rb.parkedPosition = rb.parkedPreviousPosition = t.position();
    rb.lastRotation = rb.parkedRotation = rb.parkedPreviousRotation = t.rotation();
    return;
  }
  if (!rb.body_) return;
  core::Transform& t = rb.transform();
  rb.lastPosition = t.position();
  rb.lastRotation = t.rotation();
  const btTransform world =
      ToBt(rb.lastPosition, rb.lastRotation) * btTransform(btQuaternion::getIdentity(), ToBt(rb.centerOfMass));
  rb.body_->setWorldTransform(world);
  rb.body_->setInterpolationWorldTransform(world);
  if (!rb.isKinematic_) rb.body_->activate(true);
  if (rb.body_->isInWorld()) dynamics->updateSingleAabb(rb.body_.get());
}

// ---- joints -------------------------------------------------------------------------------

int PhysicsWorld::AddJoint(Rigidbody& a, Rigidbody& b, const glm::vec3& worldPivot) {
  Flush();
  for (Rigidbody* rb : {&a, &b})
    if (rb->bodiless && rb->physics_ == this) Rebuild(*rb, true);
  if (&a == &b || a.physics_ != this || b.physics_ != this || !a.body_ || !b.body_) return 0;
  const btVector3 pivot = ToBt(worldPivot);
  auto constraint =
      std::make_unique<btPoint2PointConstraint>(*a.body_, *b.body_, a.body_->getWorldTransform().inverse() * pivot,
                                                b.body_->getWorldTransform().inverse() * pivot);
  dynamics->addConstraint(constraint.get(), true);
  const int id = nextJointId++;
  joints.push_back({id, &a, &b, std::move(constraint)});
  return id;
}

void PhysicsWorld::RemoveJoint(int id) {
  auto it = std::find_if(joints.begin(), joints.end(), [id](const Joint& j) { return j.id == id; });
  if (it == joints.end()) return;
  dynamics->removeConstraint(it->constraint.get());
  joints.erase(it);
}

void PhysicsWorld::RemoveJointsOf(Rigidbody& rb) {
  for (size_t i = joints.size(); i-- > 0;) {
    if (joints[i].a != &rb && joints[i].b != &rb) continue;
    dynamics->removeConstraint(joints[i].constraint.get());
    joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  ++step;
  DetectChanges();
  Flush();
  stepDt = dt;
  SyncBeforeStep();
  ApplyDrag(dt);
  dynamics->stepSimulation(dt, 0, dt);
  WriteBack();
  SyncTriggers();
  triggers_->Update();
}

void PhysicsWorld::DetectChanges() {
  for (Collider* c : colliders) {
    if (c->dirty) continue;
    core::GameObject& object = c->gameObject();
    // A new parent may mean another body (or none).
    if (object.parent() != c->placedParent) {
      MarkDirty(*c);
      continue;
    }
    if (!c->object_ || c->isTrigger_) continue;  // triggers are read after the step
    if (object.transform().localToWorldMatrix() == c->placedMatrix) continue;
    if (!SameScale(glm::abs(object.transform().lossyScale()), c->placedScale)) {
      MarkDirty(*c);
    } else {
      UpdateStandalonePose(*c);
      if (!c->mover) MakeMover(*c);
    }
  }
  for (Rigidbody* rb : bodies_) {
    if (!rb->placed() || !rb->isKinematic_ || rb->dirty) continue;
    if (SameScale(glm::abs(rb->transform().lossyScale()), rb->placedScale)) continue;
    for (Collider* c : rb->colliders) MarkDirty(*c);
    MarkDirty(*rb);
  }
}

void PhysicsWorld::SyncBeforeStep() {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body) {
      if (rb->bodiless) ReposeBodiless(*rb);
      continue;
    }
    core::Transform& t = rb->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const bool parked = !body->isInWorld();
    // A kinematic body left where it was keeps its pose (and Bullet gives it no velocity); a
    // parked one is re-posed all the same, as nobody else clears its velocity.
    if (!parked && !Moved(position, rotation, rb->lastPosition, rb->lastRotation)) continue;
    const btTransform target =
        ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(rb->centerOfMass));
    if (rb->isKinematic_) {
      // Bullet derives the kinematic velocity from the previous pose to this one.
      const bool jump = (target.getOrigin() - body->getWorldTransform().getOrigin()).length() > kTeleportDistance;
      // Bullet's step derives the velocity only for the bodies in its world: a parked one keeps
      // its last two poses, and its velocity is worked out if it is asked for or leaves.
      if (parked) body->setInterpolationWorldTransform(jump ? target : body->getWorldTransform());
      body->setWorldTransform(target);
      if (jump) body->setInterpolationWorldTransform(target);
      rb->lastPosition = position;
      rb->lastRotation = rotation;
    } else {
      // The game moved a dynamic body's object (a teleport, or its parent moved): follow it.
      body->setWorldTransform(target);
      body->setInterpolationWorldTransform(target);
      body->activate(true);
      rb->lastPosition = position;
      rb->lastRotation = rotation;
    }
  }
}

void PhysicsWorld::ApplyDrag(float dt) {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body || rb->isKinematic_ || !body->isActive()) continue;
    // Dividing cannot reverse the velocity, however large the drag or the step. Speed 10 with drag
    // 2 and dt 0.02 becomes 10 / 1.04, about 9.6.
    if (rb->drag_ > 0) body->setLinearVelocity(body->getLinearVelocity() / (1.f + rb->drag_ * dt));
    if (rb->angularDrag_ > 0) body->setAngularVelocity(body->getAngularVelocity() / (1.f + rb->angularDrag_ * dt));
  }
}

void PhysicsWorld::WriteBack() {
  writeOrder.clear();
  for (Rigidbody* rb : bodies_) {
    // Sleeping bodies are not written. One that lies below a moving parent is carried along by the
    // hierarchy, and the next SyncBeforeStep takes its new pose over into Bullet.
    if (!rb->body_ || rb->isKinematic_ || !rb->body_->isActive()) continue;
    int depth = 0;
    for (core::GameObject* o = rb->gameObject().parent(); o; o = o->parent()) ++depth;
    writeOrder.emplace_back(depth, rb);
  }
  // Parents first: writing a parent moves its children, which are then written over.
  std::sort(writeOrder.begin(), writeOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, rb] : writeOrder) {
    btRigidBody& body = *rb->body_;
    // Undoes the offset from Rebuild: the body's pose is that of its centre of mass, so stepping
    // back by centerOfMass gives the pose of the object. What is written is also kept as the last
    // pose, for the comparison in the next SyncBeforeStep.
    const btTransform pose =
        body.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(rb->centerOfMass));
    rb->lastPosition = ToGlm(pose.getOrigin());
    rb->lastRotation = glm::normalize(ToGlm(pose.getRotation()));
    rb->transform().SetPositionAndRotation(rb->lastPosition, rb->lastRotation);
    // Bullet refreshes bounds before integrating; queries after the step need the new ones.
    dynamics->updateSingleAabb(&body);
  }
}

void PhysicsWorld::SyncTriggers() {
  for (Collider* c : colliders) {
    if (!c->object_ || !c->isTrigger_) continue;
    core::Transform& t = c->transform();
    if (t.localToWorldMatrix() == c->placedMatrix) continue;
    // Flush has already run in this step and the trigger test comes next, so a rescaled trigger is
    // placed directly instead of being queued.
    if (!SameScale(glm::abs(t.lossyScale()), c->placedScale))
      Place(*c);
    else
      UpdateStandalonePose(*c);
    c->mover = true;
  }
}

// ---- queries ------------------------------------------------------------------------------

void PhysicsWorld::CollectOverlaps(btCollisionObject& probe, btCollisionObject& candidate,
                                   std::vector<Collider*>& out) {
  ContactCollector collector(probe, out);
  dynamics->contactPairTest(&probe, &candidate, collector);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   bool includeTriggers) {
  Flush();
  std::vector<Collider*> result;
  radius = std::max(radius, 1e-4f);
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  std::vector<btCollisionObject*> candidates;
  AabbCollector collector(candidates);
  // The box around the sphere gives rough candidates, found by their bounds; the shapes themselves
  // are tested in CollectOverlaps.
  broadphase_->aabbTest(ToBt(center - glm::vec3(radius)), ToBt(center + glm::vec3(radius)), collector);
  for (btCollisionObject* o : candidates) {
    if (o->getUserIndex() == KindCollider) {
      const auto* c = static_cast<const Collider*>(o->getUserPointer());
      if (c->isTrigger_ && !includeTriggers) continue;
      // An early way out for objects with a single collider. A body goes on to the shape test
      // whatever its own layer, as its colliders are judged one by one below: with mask 1 << 5, a
      // child on layer 5 is found even if the body is on layer 0.
      if (!((layerMask >> (c->gameObject().layer & 31)) & 1u)) continue;
    }
    scratch.clear();
    CollectOverlaps(probe, *o, scratch);
    for (Collider* c : scratch) {
      if (!((layerMask >> (c->gameObject().layer & 31)) & 1u)) continue;
      if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
    }
  }
  return result;
}

namespace {

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), includeTriggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Bodies pass on any layer, because addSingleResult judges the child that was hit. Objects of
    // neither kind are left out.
    if (o->getUserIndex() != KindCollider) return o->getUserIndex() == KindBody;
    const auto* c = static_cast<const Collider*>(o->getUserPointer());
    return (includeTriggers || !c->isTrigger()) && ((layerMask >> (c->gameObject().layer & 31)) & 1u);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet reports the child's index in m_triangleIndex. Returning the current
    // closest fraction for a rejected child leaves the ray's reach as it was, so a collider behind
    // it can still be hit.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOfHit(*r.m_collisionObject, child);
    // A compound's children have their own layers: skip those outside the mask.
    if (!c || !((layerMask >> (c->gameObject().layer & 31)) & 1u)) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  uint32_t layerMask;
  bool includeTriggers;
  Collider* hit = nullptr;
};

// Bullet's own ray test, but spheres, capsules and boxes (on their own or as a body's parts)
// are met in closed form; anything else, or a ray that starts inside one, goes to Bullet's
// test of that object. Each hit is offered to the result as Bullet offers it: a compound's
// parts one by one, so that one outside the layer mask does not hide one behind it.
struct ShapeRay : btBroadphaseRayCallback {
  ShapeRay(const btVector3& from, const btVector3& to, RayCallback& result) : from(from), to(to), result(result) {
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result.m_closestHitFraction == btScalar(0)) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result.needsCollision(o->getBroadphaseHandle())) return true;
    if (!Closed(*o))
      btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(), o->getWorldTransform(), result);
    return true;
  }

  // False when Bullet has to answer for the object.
  bool Closed(const btCollisionObject& o) {
    const btCollisionShape& shape = *o.getCollisionShape();
    float fraction = 0;
    btVector3 normal;
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
      const RayAnswer answer = RayMeetsShape(from, to, shape, o.getWorldTransform(), fraction, normal);
      if (answer == RayAnswer::Hit) Offer(o, -1, fraction, normal);
      return answer != RayAnswer::Unknown;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    parts.clear();
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      const RayAnswer answer = RayMeetsShape(from, to, *compound.getChildShape(i),
                                             o.getWorldTransform() * compound.getChildTransform(i), fraction, normal);
      if (answer == RayAnswer::Unknown) return false;
      if (answer == RayAnswer::Hit) parts.push_back({i, fraction, normal});
    }
    for (const auto& part : parts) Offer(o, part.index, part.fraction, part.normal);
    return true;
  }

  void Offer(const btCollisionObject& o, int child, float fraction, const btVector3& normal) {
    if (fraction >= result.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    btCollisionWorld::LocalRayResult ray(&o, child >= 0 ? &info : nullptr, normal, fraction);
    result.addSingleResult(ray, true);
  }

  btVector3 from, to;
  btTransform fromPose, toPose;
  RayCallback& result;
  struct Hit {
    int index;
    float fraction;
    btVector3 normal;
  };
  std::vector<Hit> parts;
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, bool includeTriggers) {
  Flush();
  const float length = glm::length(direction);
  if (length < 1e-6f || !(maxDistance > 0)) return false;
  const float distance = std::min(maxDistance, 10000.f);
  const glm::vec3 unit = direction / length;
  const btVector3 from = ToBt(origin), to = ToBt(origin + unit * distance);
  RayCallback callback(from, to, layerMask, includeTriggers);
  ShapeRay ray(from, to, callback);
  broadphase_->rayTest(from, to, ray);
  if (!callback.hasHit() || !callback.hit) return false;
  hit.collider = callback.hit;
  hit.point = ToGlm(callback.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
  hit.distance = static_cast<float>(callback.m_closestHitFraction) * distance;
  return true;
}

}  // namespace platform::physics
