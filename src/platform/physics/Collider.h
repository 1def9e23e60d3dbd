// Base of the shapes that make an object solid or turn it into a trigger volume. Without an
// enabled Rigidbody on its object or a parent, a collider is fixed level geometry (still
// following its object if that is moved); with one, it is part of that body. A trigger
// blocks nothing and instead reports Enter/Stay/Exit to both objects of each overlap.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace platform::core {
class GameObject;
}

namespace platform::physics {

class PhysicsWorld;
class Rigidbody;

class Collider : public core::Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local space.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  // Surface values; a body made of several colliders uses those of its first one.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider moves with: the nearest enabled Rigidbody on this object or a parent.
  Rigidbody* attachedRigidbody() const;

  void Visit(content::FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Builds the Bullet shape at the given world scale (all components positive).
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  // Subclasses call this after a size change so the shape is rebuilt before the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class TriggerTracker;

  bool isTrigger_ = false;
  glm::vec3 center_{0.f};
  float friction_ = 0.5f;
  float bounciness_ = 0.f;

  // Placement, kept by PhysicsWorld while registered.
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object_;  // own object: static geometry or a trigger
  Rigidbody* body_ = nullptr;                  // or a child shape of this body
  Rigidbody* ownerBody = nullptr;              // body a trigger belongs to (for events and filtering)
  core::GameObject* placedParent = nullptr;
  glm::mat4 placedMatrix{1.f};
  glm::vec3 placedScale{1.f};
  uint32_t id_ = 0;
  int slot = -1;
  bool dirty = false;
  bool mover = false;      // static geometry that has moved at least once: handled as kinematic
  uint64_t movedStep = 0;  // the last physics step in which it was placed or moved
};

}  // namespace platform::physics
