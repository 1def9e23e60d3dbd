#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionObjectKind.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerTracker.h"

namespace platform::physics {

namespace {

// Pairs that never need contacts are not even created: triggers (tested apart) and pairs
// of fixed or kinematic objects, which cannot push each other.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
  }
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
  if (glm::dot(d, d) > 1e-8f) return true;
  return std::abs(glm::dot(r, lastR)) < 1.f - 1e-6f;
}

bool SameScale(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}

btTransform StandalonePose(const core::Transform& t, const glm::vec3& center) {
  const glm::quat rotation = t.rotation();
  return ToBt(t.position() + rotation * (center * t.lossyScale()), rotation);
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
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), AllLayers);
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<LayerDispatcher>(configuration_.get(), *this);
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // Bounds stretched ahead of a moving body by its own size: walking enemies then look for
  // new neighbours every few steps instead of every step.
  broadphase->setVelocityPrediction(1.f);
  broadphase_ = std::move(broadphase);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  filter_ = std::make_unique<PairFilter>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get());
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static geometry is left alone unless it moves; active bodies are refreshed by Bullet.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(ToBt(gravity_));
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
  hookId_ = world.AddPhaseHook(core::World::Phase::PhysicsStep, [this] { Step(world_->time().fixedDeltaTime); });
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
  world_->RemovePhaseHook(hookId_);
  if (world_->Facility<PhysicsWorld>() == this) world_->SetFacility<PhysicsWorld>(nullptr);
  DetachAll();
  world_ = nullptr;
  hookId_ = 0;
}

void PhysicsWorld::DetachAll() {
  for (auto& joint : joints_) dynamics_->removeConstraint(joint.constraint.get());
  joints_.clear();
  for (Collider* c : colliders_) {
    Unplace(*c);
    c->physics_ = nullptr;
    c->dirty_ = false;
    c->slot_ = -1;
  }
  for (Rigidbody* rb : bodies_) {
    if (rb->body_) {
      rb->velocity_ = ToGlm(rb->body_->getLinearVelocity());
      rb->angularVelocity_ = ToGlm(rb->body_->getAngularVelocity());
      if (rb->body_->isInWorld()) dynamics_->removeRigidBody(rb->body_.get());
    }
    rb->body_.reset();
    rb->compound_.reset();
    rb->colliders_.clear();
    rb->physics_ = nullptr;
    rb->dirty_ = false;
    rb->slot_ = -1;
  }
  colliders_.clear();
  bodies_.clear();
  dirtyColliders_.clear();
  dirtyBodies_.clear();
  triggers_->Clear();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && rb->useGravity_) rb->body_->setGravity(ToBt(gravity));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  const int a = std::clamp(layerA, 0, 31), b = std::clamp(layerB, 0, 31);
  if (collide) {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  } else {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  return (layerMasks_[std::clamp(layerA, 0, 31)] >> std::clamp(layerB, 0, 31)) & 1u;
}

bool PhysicsWorld::ShouldTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  if (!GetLayerCollision(LayerOf(a), LayerOf(b))) return false;
  if (a.getUserIndex() == KindBody && b.getUserIndex() == KindBody) {
    const int ga = static_cast<const Rigidbody*>(a.getUserPointer())->ignoreGroup_;
    const int gb = static_cast<const Rigidbody*>(b.getUserPointer())->ignoreGroup_;
    if (ga != 0 && ga == gb) return false;
  }
  return true;
}

Collider* PhysicsWorld::triggerCollider() const { return triggers_->currentOther(); }

// ---- registration -------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.physics_) return;
  c.physics_ = this;
  c.id_ = nextColliderId_++;
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool sendExits) {
  if (c.physics_ != this) return;
  Rigidbody* owner = c.body_ ? c.body_ : c.ownerBody_;
  core::GameObject* ownerObject = owner ? &owner->gameObject() : nullptr;
  Unplace(c);
  Collider* last = colliders_.back();
  colliders_[static_cast<size_t>(c.slot_)] = last;
  last->slot_ = c.slot_;
  colliders_.pop_back();
  if (c.dirty_) dirtyColliders_.erase(std::find(dirtyColliders_.begin(), dirtyColliders_.end(), &c));
  c.physics_ = nullptr;
  c.dirty_ = false;
  c.slot_ = -1;
  c.mover_ = false;
  // Last: the exit handlers may enable, disable or destroy anything.
  triggers_->ColliderRemoved(c, ownerObject, sendExits);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  if (rb.physics_) return;
  rb.physics_ = this;
  rb.slot_ = static_cast<int>(bodies_.size());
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
    if (rb.body_->isInWorld()) dynamics_->removeRigidBody(rb.body_.get());
  }
  for (Collider* c : rb.colliders_) {
    if (rb.compound_ && c->shape_) rb.compound_->removeChildShape(c->shape_.get());
    c->body_ = nullptr;
    MarkDirty(*c);
  }
  rb.colliders_.clear();
  for (Collider* c : colliders_)
    if (c->ownerBody_ == &rb) {
      c->ownerBody_ = nullptr;
      MarkDirty(*c);
    }
  rb.body_.reset();
  rb.compound_.reset();
  Rigidbody* last = bodies_.back();
  bodies_[static_cast<size_t>(rb.slot_)] = last;
  last->slot_ = rb.slot_;
  bodies_.pop_back();
  if (rb.dirty_) dirtyBodies_.erase(std::find(dirtyBodies_.begin(), dirtyBodies_.end(), &rb));
  rb.physics_ = nullptr;
  rb.dirty_ = false;
  rb.slot_ = -1;
}

void PhysicsWorld::MarkDirty(Collider& c) {
  if (c.dirty_ || c.physics_ != this) return;
  c.dirty_ = true;
  dirtyColliders_.push_back(&c);
}

void PhysicsWorld::MarkDirty(Rigidbody& rb) {
  if (rb.dirty_ || rb.physics_ != this) return;
  rb.dirty_ = true;
  dirtyBodies_.push_back(&rb);
}

Rigidbody* PhysicsWorld::FindBody(core::GameObject& object) const {
  for (core::GameObject* o = &object; o; o = o->parent())
    for (auto& component : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->physics_ == this) return rb;
  return nullptr;
}

void PhysicsWorld::Flush() {
  while (!dirtyColliders_.empty()) {
    std::vector<Collider*> pending;
    pending.swap(dirtyColliders_);
    for (Collider* c : pending) {
      c->dirty_ = false;
      Place(*c);
    }
  }
  std::vector<Rigidbody*> bodies;
  bodies.swap(dirtyBodies_);
  for (Rigidbody* rb : bodies) {
    rb->dirty_ = false;
    Rebuild(*rb);
  }
}

void PhysicsWorld::Unplace(Collider& c) {
  if (c.object_) {
    dynamics_->removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  if (c.body_) {
    Rigidbody& rb = *c.body_;
    rb.colliders_.erase(std::remove(rb.colliders_.begin(), rb.colliders_.end(), &c), rb.colliders_.end());
    if (rb.compound_ && c.shape_) rb.compound_->removeChildShape(c.shape_.get());
    MarkDirty(rb);
    c.body_ = nullptr;
  }
  c.ownerBody_ = nullptr;
  c.shape_.reset();
}

void PhysicsWorld::Place(Collider& c) {
  Unplace(c);
  core::GameObject& object = c.gameObject();
  core::Transform& t = object.transform();
  c.placedParent_ = object.parent();
  c.placedMatrix_ = t.localToWorldMatrix();
  c.movedStep_ = step_;
  c.placedScale_ = glm::abs(t.lossyScale());
  c.shape_ = c.CreateShape(glm::max(c.placedScale_, glm::vec3(1e-4f)));
  c.shape_->setUserPointer(&c);
  Rigidbody* rb = FindBody(object);
  c.ownerBody_ = rb;
  if (rb && !c.isTrigger_) {
    c.body_ = rb;
    rb->colliders_.push_back(&c);
    MarkDirty(*rb);
    return;
  }
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(c.shape_.get());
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
  dynamics_->addCollisionObject(c.object_.get());
  if (c.mover_) MakeMover(c);
}

void PhysicsWorld::UpdateStandalonePose(Collider& c) {
  core::Transform& t = c.transform();
  c.placedMatrix_ = t.localToWorldMatrix();
  c.movedStep_ = step_;
  c.object_->setWorldTransform(StandalonePose(t, c.center_));
  dynamics_->updateSingleAabb(c.object_.get());
}

void PhysicsWorld::MakeMover(Collider& c) {
  c.mover_ = true;
  if (!c.object_ || c.isTrigger_) return;
  // Moved geometry acts as a kinematic object, so that it wakes the bodies it touches.
  const int flags = c.object_->getCollisionFlags();
  c.object_->setCollisionFlags((flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
  c.object_->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Rebuild(Rigidbody& rb) {
  core::Transform& t = rb.transform();
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  if (!rb.compound_) rb.compound_ = std::make_unique<btCompoundShape>();
  if (rb.body_ && rb.body_->isInWorld()) dynamics_->removeRigidBody(rb.body_.get());
  btCompoundShape& compound = *rb.compound_;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

  // Children relative to the object's frame; the body's own frame sits at their mean centre
  // so that it turns about a sensible centre of mass.
  const btTransform frame = ToBt(position, rotation);
  const btTransform inverse = frame.inverse();
  std::vector<btTransform> locals;
  locals.reserve(rb.colliders_.size());
  btVector3 center(0, 0, 0);
  for (Collider* c : rb.colliders_) {
    locals.push_back(inverse * StandalonePose(c->transform(), c->center_));
    center += locals.back().getOrigin();
  }
  if (!locals.empty()) center /= static_cast<btScalar>(locals.size());
  rb.centerOfMass_ = ToGlm(center);
  for (size_t i = 0; i < locals.size(); ++i) {
    btTransform local = locals[i];
    local.setOrigin(local.getOrigin() - center);
    compound.addChildShape(local, rb.colliders_[i]->shape_.get());
  }

  if (!rb.body_) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &compound, btVector3(1, 1, 1));
    rb.body_ = std::make_unique<btRigidBody>(info);
    rb.body_->setUserPointer(&rb);
    rb.body_->setUserIndex(KindBody);
    rb.body_->setLinearVelocity(ToBt(rb.velocity_));
    rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_));
  }
  btRigidBody& body = *rb.body_;
  body.setCollisionShape(&compound);
  const btTransform world = frame * btTransform(btQuaternion::getIdentity(), center);
  body.setWorldTransform(world);
  body.setInterpolationWorldTransform(world);
  rb.lastPosition_ = position;
  rb.lastRotation_ = rotation;
  rb.placedScale_ = glm::abs(t.lossyScale());
  ApplyMaterial(rb);
  ConfigureBody(rb);
  dynamics_->addRigidBody(&body);
}

void PhysicsWorld::ApplyMaterial(Rigidbody& rb) {
  const Collider* first = rb.colliders_.empty() ? nullptr : rb.colliders_.front();
  rb.body_->setFriction(first ? first->friction_ : 0.5f);
  rb.body_->setRestitution(first ? first->bounciness_ : 0.f);
}

void PhysicsWorld::ConfigureBody(Rigidbody& rb) {
  btRigidBody& body = *rb.body_;
  // setMassProps marks a massless body static, so the flags are set after it.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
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
  if (!rb.body_) return;
  // Leaving and re-entering the world re-sorts the pairs: a body that became dynamic gets
  // contacts with what it already overlaps.
  const bool inWorld = rb.body_->isInWorld();
  if (inWorld) dynamics_->removeRigidBody(rb.body_.get());
  ConfigureBody(rb);
  if (inWorld) dynamics_->addRigidBody(rb.body_.get());
}

void PhysicsWorld::Snap(Rigidbody& rb) {
  if (!rb.body_) return;
  core::Transform& t = rb.transform();
  rb.lastPosition_ = t.position();
  rb.lastRotation_ = t.rotation();
  const btTransform world = ToBt(rb.lastPosition_, rb.lastRotation_) *
                            btTransform(btQuaternion::getIdentity(), ToBt(rb.centerOfMass_));
  rb.body_->setWorldTransform(world);
  rb.body_->setInterpolationWorldTransform(world);
  if (!rb.isKinematic_) rb.body_->activate(true);
  if (rb.body_->isInWorld()) dynamics_->updateSingleAabb(rb.body_.get());
}

// ---- joints -------------------------------------------------------------------------------

int PhysicsWorld::AddJoint(Rigidbody& a, Rigidbody& b, const glm::vec3& worldPivot) {
  Flush();
  if (&a == &b || a.physics_ != this || b.physics_ != this || !a.body_ || !b.body_) return 0;
  const btVector3 pivot = ToBt(worldPivot);
  auto constraint = std::make_unique<btPoint2PointConstraint>(*a.body_, *b.body_,
                                                              a.body_->getWorldTransform().inverse() * pivot,
                                                              b.body_->getWorldTransform().inverse() * pivot);
  dynamics_->addConstraint(constraint.get(), true);
  const int id = nextJointId_++;
  joints_.push_back({id, &a, &b, std::move(constraint)});
  return id;
}

void PhysicsWorld::RemoveJoint(int id) {
  auto it = std::find_if(joints_.begin(), joints_.end(), [id](const Joint& j) { return j.id == id; });
  if (it == joints_.end()) return;
  dynamics_->removeConstraint(it->constraint.get());
  joints_.erase(it);
}

void PhysicsWorld::RemoveJointsOf(Rigidbody& rb) {
  for (size_t i = joints_.size(); i-- > 0;) {
    if (joints_[i].a != &rb && joints_[i].b != &rb) continue;
    dynamics_->removeConstraint(joints_[i].constraint.get());
    joints_.erase(joints_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  ++step_;
  DetectChanges();
  Flush();
  SyncBeforeStep();
  ApplyDrag(dt);
  dynamics_->stepSimulation(dt, 0, dt);
  WriteBack();
  SyncTriggers();
  triggers_->Update(colliders_);
}

void PhysicsWorld::DetectChanges() {
  for (Collider* c : colliders_) {
    if (c->dirty_) continue;
    core::GameObject& object = c->gameObject();
    // A new parent may mean another body (or none).
    if (object.parent() != c->placedParent_) {
      MarkDirty(*c);
      continue;
    }
    if (!c->object_ || c->isTrigger_) continue;  // triggers are read after the step
    if (object.transform().localToWorldMatrix() == c->placedMatrix_) continue;
    if (!SameScale(glm::abs(object.transform().lossyScale()), c->placedScale_)) {
      MarkDirty(*c);
    } else {
      UpdateStandalonePose(*c);
      if (!c->mover_) MakeMover(*c);
    }
  }
  for (Rigidbody* rb : bodies_) {
    if (!rb->body_ || !rb->isKinematic_ || rb->dirty_) continue;
    if (SameScale(glm::abs(rb->transform().lossyScale()), rb->placedScale_)) continue;
    for (Collider* c : rb->colliders_) MarkDirty(*c);
    MarkDirty(*rb);
  }
}

void PhysicsWorld::SyncBeforeStep() {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body) continue;
    core::Transform& t = rb->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    if (!rb->isKinematic_ && !Moved(position, rotation, rb->lastPosition_, rb->lastRotation_)) continue;
    const btTransform target =
        ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(rb->centerOfMass_));
    if (rb->isKinematic_) {
      // Bullet derives the kinematic velocity from the previous pose to this one.
      const bool jump = (target.getOrigin() - body->getWorldTransform().getOrigin()).length() > kTeleportDistance;
      body->setWorldTransform(target);
      if (jump) body->setInterpolationWorldTransform(target);
    } else {
      // The game moved a dynamic body's object (a teleport, or its parent moved): follow it.
      body->setWorldTransform(target);
      body->setInterpolationWorldTransform(target);
      body->activate(true);
      rb->lastPosition_ = position;
      rb->lastRotation_ = rotation;
    }
  }
}

void PhysicsWorld::ApplyDrag(float dt) {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body || rb->isKinematic_ || !body->isActive()) continue;
    if (rb->drag_ > 0) body->setLinearVelocity(body->getLinearVelocity() / (1.f + rb->drag_ * dt));
    if (rb->angularDrag_ > 0) body->setAngularVelocity(body->getAngularVelocity() / (1.f + rb->angularDrag_ * dt));
  }
}

void PhysicsWorld::WriteBack() {
  writeOrder_.clear();
  for (Rigidbody* rb : bodies_) {
    if (!rb->body_ || rb->isKinematic_ || !rb->body_->isActive()) continue;
    int depth = 0;
    for (core::GameObject* o = rb->gameObject().parent(); o; o = o->parent()) ++depth;
    writeOrder_.emplace_back(depth, rb);
  }
  // Parents first: writing a parent moves its children, which are then written over.
  std::sort(writeOrder_.begin(), writeOrder_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, rb] : writeOrder_) {
    btRigidBody& body = *rb->body_;
    const btTransform pose =
        body.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(rb->centerOfMass_));
    rb->lastPosition_ = ToGlm(pose.getOrigin());
    rb->lastRotation_ = glm::normalize(ToGlm(pose.getRotation()));
    rb->transform().SetPositionAndRotation(rb->lastPosition_, rb->lastRotation_);
    // Bullet refreshes bounds before integrating; queries after the step need the new ones.
    dynamics_->updateSingleAabb(&body);
  }
}

void PhysicsWorld::SyncTriggers() {
  for (Collider* c : colliders_) {
    if (!c->object_ || !c->isTrigger_) continue;
    core::Transform& t = c->transform();
    if (t.localToWorldMatrix() == c->placedMatrix_) continue;
    if (!SameScale(glm::abs(t.lossyScale()), c->placedScale_))
      Place(*c);
    else
      UpdateStandalonePose(*c);
    c->mover_ = true;
  }
}

// ---- queries ------------------------------------------------------------------------------

void PhysicsWorld::CollectOverlaps(btCollisionObject& probe, btCollisionObject& candidate,
                                   std::vector<Collider*>& out) {
  ContactCollector collector(probe, out);
  dynamics_->contactPairTest(&probe, &candidate, collector);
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
  broadphase_->aabbTest(ToBt(center - glm::vec3(radius)), ToBt(center + glm::vec3(radius)), collector);
  for (btCollisionObject* o : candidates) {
    if (o->getUserIndex() == KindCollider) {
      const auto* c = static_cast<const Collider*>(o->getUserPointer());
      if (c->isTrigger_ && !includeTriggers) continue;
      if (!((layerMask >> (c->gameObject().layer & 31)) & 1u)) continue;
    }
    scratch_.clear();
    CollectOverlaps(probe, *o, scratch_);
    for (Collider* c : scratch_) {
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
    if (o->getUserIndex() != KindCollider) return o->getUserIndex() == KindBody;
    const auto* c = static_cast<const Collider*>(o->getUserPointer());
    return (includeTriggers || !c->isTrigger()) && ((layerMask >> (c->gameObject().layer & 31)) & 1u);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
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

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit& hit, bool includeTriggers) {
  Flush();
  const float length = glm::length(direction);
  if (length < 1e-6f || !(maxDistance > 0)) return false;
  const float distance = std::min(maxDistance, 10000.f);
  const glm::vec3 unit = direction / length;
  const btVector3 from = ToBt(origin), to = ToBt(origin + unit * distance);
  RayCallback callback(from, to, layerMask, includeTriggers);
  dynamics_->rayTest(from, to, callback);
  if (!callback.hasHit() || !callback.hit) return false;
  hit.collider = callback.hit;
  hit.point = ToGlm(callback.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
  hit.distance = static_cast<float>(callback.m_closestHitFraction) * distance;
  return true;
}

}  // namespace platform::physics
