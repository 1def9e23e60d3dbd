/*
 * Holds the settings that colliders share and ties them to the PhysicsWorld of their world:
 * OnEnable registers, OnDisable and the destructor unregister. Setters do no Bullet work; they
 * mark the collider dirty, and PhysicsWorld rebuilds it at its next flush. Before registration a
 * change is merely stored.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

Collider::Collider() = default;

Collider::~Collider() {
  // Normally OnDisable has unregistered already; this covers objects freed without it.
  if (physics_) physics_->RemoveCollider(*this, false);
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (physics_) physics_->MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // While placed and clean, the answer found at placement is reused: body_ for a solid collider,
  // ownerBody for a trigger. Otherwise the hierarchy is walked upward from this object, so the
  // nearest enabled body wins.
  if (physics_ && !dirty) return body_ ? body_ : ownerBody;
  for (const core::GameObject* o = &gameObject(); o; o = o->parent())
    for (auto& component : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::Visit(content::FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("center", center_);
  v.Field("friction", friction_);
  v.Field("bounciness", bounciness_);
  if (v.IsLoading()) ShapeChanged();
}

void Collider::OnEnable() {
  if (auto* physics = world().Facility<PhysicsWorld>()) physics->AddCollider(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->RemoveCollider(*this, true);
}

}  // namespace platform::physics
