/*
 * Holds a body's settings and velocities and passes them to Bullet through PhysicsWorld. Most
 * setters store the value, then have ApplySettings push it if the body is already placed; before
 * that the stored value waits. OnEnable registers the component with the world's PhysicsWorld, and
 * OnDisable or the destructor removes it. Forces and velocity changes reach Bullet through Body(),
 * which flushes pending changes first, while getters and sleep calls use body_ as it stands.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (physics_) physics_->RemoveRigidbody(*this);
}

// Null when unregistered or parked, so callers must test the result.
btRigidBody* Rigidbody::Body() {
  // A parked body has nothing pending: it has no Bullet body until it leaves the park.
  if (!body_ && physics_ && !bodiless) physics_->Flush();
  return body_.get();
}

void Rigidbody::SetMass(float mass) {
  // The floor keeps the division by mass_ in AddForce finite: a mass of 0 is stored as 0.0001.
  mass_ = std::max(mass, 1e-4f);
  if (placed()) physics_->ApplySettings(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (placed()) physics_->ApplySettings(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (placed()) physics_->ApplySettings(*this);
}

// A negative drag would make the divisor 1 + drag * step less than 1 and speed the body up.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.f); }

void Rigidbody::SetConstraints(int flags) {
  // Bits outside the six axis flags are dropped: 3 becomes 2, FreezePositionX alone.
  constraints_ = flags & RigidbodyConstraints::FreezeAll;
  if (placed()) physics_->ApplySettings(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Position bits survive: 2 becomes 114 when freezing and 2 again when released. Releasing also
  // clears rotation axes that were frozen one by one.
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

glm::vec3 Rigidbody::velocity() const {
  if (bodiless) return physics_->BodilessVelocity(*this, false);
  if (!body_) return velocity_;
  physics_->DeriveKinematicVelocity(*this);
  return ToGlm(body_->getLinearVelocity());
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (bodiless) return physics_->BodilessVelocity(*this, true);
  if (!body_) return angularVelocity_;
  physics_->DeriveKinematicVelocity(*this);
  return ToGlm(body_->getAngularVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  // A frozen axis keeps no speed along it.
  glm::vec3 filtered = v;
  if (constraints_ & RigidbodyConstraints::FreezePositionX) filtered.x = 0;
  if (constraints_ & RigidbodyConstraints::FreezePositionY) filtered.y = 0;
  if (constraints_ & RigidbodyConstraints::FreezePositionZ) filtered.z = 0;
  velocity_ = filtered;
  btRigidBody* body = Body();
  // A kinematic body's velocity comes from its moves, so the value stays in velocity_ and does not
  // reach Bullet.
  if (!body || isKinematic_) return;
  body->setLinearVelocity(ToBt(filtered));
  if (glm::dot(filtered, filtered) > 0) body->activate(true);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
  glm::vec3 filtered = v;
  if (constraints_ & RigidbodyConstraints::FreezeRotationX) filtered.x = 0;
  if (constraints_ & RigidbodyConstraints::FreezeRotationY) filtered.y = 0;
  if (constraints_ & RigidbodyConstraints::FreezeRotationZ) filtered.z = 0;
  angularVelocity_ = filtered;
  btRigidBody* body = Body();
  if (!body || isKinematic_) return;
  body->setAngularVelocity(ToBt(filtered));
  if (glm::dot(filtered, filtered) > 0) body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* body = Body();
  // Impulse 10 on mass 2 adds 5 to velocity_. Force and Acceleration act over a step, so without a
  // body they are dropped.
  if (!body) {
    // Not in a physics world yet: keep instant changes so they are not lost.
    if (mode == ForceMode::Impulse) velocity_ += force / mass_;
    if (mode == ForceMode::VelocityChange) velocity_ += force;
    return;
  }
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass again: acceleration 3 on mass 2 goes in as force 6 and comes out as
      // 3.
      body->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->applyCentralImpulse(f * mass_);
      break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* body = Body();
  if (!body) return;
  const btVector3 t = ToBt(torque);
  // applyTorque and applyTorqueImpulse apply this factor themselves; setting the angular velocity
  // directly bypasses it, so the other two modes multiply by it.
  const btVector3 factor = body->getAngularFactor();
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
      // One step's share, with no inertia involved: 10 at a step of 0.02 adds 0.2 radians per
      // second.
      body->setAngularVelocity(body->getAngularVelocity() + t * factor * time().fixedDeltaTime);
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + t * factor);
      break;
  }
  body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic_) return;
  const glm::vec3 center = worldCenterOfMass();
  const float distance = glm::length(center - position);
  if (radius > 0 && distance > radius) return;
  // At distance 4 of radius 10 the push is 0.6 of force. Range and fade use the true position;
  // upwardsModifier only tilts the direction.
  const float falloff = radius > 0 ? 1.f - distance / radius : 1.f;
  glm::vec3 direction = center - (position - glm::vec3(0, upwardsModifier, 0));
  const float length = glm::length(direction);
  // A centre on the apparent origin gives no direction to normalize, so the push goes straight up.
  direction = length > 1e-6f ? direction / length : glm::vec3(0, 1, 0);
  AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  transform().SetPosition(position);
  // Kinematic bodies are skipped: they read the transform at the step, which gives them the
  // velocity of the move.
  if (!isKinematic_ && Body()) physics_->Snap(*this);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  transform().SetRotation(rotation);
  if (!isKinematic_ && Body()) physics_->Snap(*this);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (bodiless) return parkedPosition + parkedRotation * centerOfMass;
  // Bullet puts a body's origin at its centre of mass, so centerOfMass is not added again.
  if (body_) return ToGlm(body_->getWorldTransform().getOrigin());
  return transform().position() + transform().rotation() * centerOfMass;
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!body_ || isKinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_ && !isKinematic_) body_->activate(true);
}

void Rigidbody::Visit(content::FieldVisitor& v) {
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("useGravity", useGravity_);
  v.Field("isKinematic", isKinematic_);
  v.Field("constraints", constraints_);
  if (v.IsLoading()) {
    // Loading writes the fields directly, past the setters, so the mass floor and the push to
    // Bullet are repeated here.
    mass_ = std::max(mass_, 1e-4f);
    if (placed()) physics_->ApplySettings(*this);
  }
}

void Rigidbody::OnEnable() {
  if (auto* physics = world().Facility<PhysicsWorld>()) physics->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (physics_) physics_->RemoveRigidbody(*this);
}

}  // namespace platform::physics
