// A body moved by the physics step. Dynamic bodies fall, collide and write their pose to the
// object's transform after each step; kinematic bodies follow their transform (read every
// step) and push dynamic ones. The solid colliders on this object and on children without a
// Rigidbody of their own make up its shape. Velocities and forces are in world space.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

#include "platform/core/Component.h"

class btRigidBody;
class btCompoundShape;

namespace platform::physics {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           // continuous, mass-dependent (newtons over the step)
  Acceleration,    // continuous, ignores mass
  Impulse,         // instant, mass-dependent
  VelocityChange,  // instant, ignores mass
};

// Bit flags for Rigidbody::SetConstraints (the world axes that do not move or turn).
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
  };
};

class Rigidbody : public core::Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // Linear and angular drag: each step the velocity is divided by (1 + drag * step).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) != 0; }
  void SetFreezeRotation(bool freeze);

  // For kinematic bodies: the velocity of their last move.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& velocity);

  // Forces do nothing on kinematic bodies.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddImpulse(const glm::vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // A push away from position that fades linearly to nothing at radius (radius 0: no fade).
  // upwardsModifier lowers the apparent centre so that bodies are thrown upwards.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);

  // Moves the object (and body) now; a kinematic body gets the velocity of the move.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);
  // Centre of mass in world space (the mean of the collider centres).
  glm::vec3 worldCenterOfMass() const;

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void Visit(content::FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class TriggerTracker;
  friend class Ragdoll;

  btRigidBody* Body();  // registers pending changes first, so calls right after enabling work
  // Registered and placed, with or without a Bullet body: settings go through PhysicsWorld.
  bool placed() const { return body_ != nullptr || bodiless; }

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  glm::vec3 velocity_{0.f};  // kept while there is no Bullet body
  glm::vec3 angularVelocity_{0.f};

  // Placement, kept by PhysicsWorld while registered.
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders;  // solid colliders making up the compound
  glm::vec3 centerOfMass{0.f};       // in the object's frame (unscaled)
  glm::vec3 lastPosition{0.f};       // pose last written to / read from the transform
  glm::quat lastRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 placedScale{1.f};
  // Parked without a Bullet body (see PhysicsWorld::Parked): its last two poses, from which its
  // velocity is worked out as Bullet's step would have.
  bool bodiless = false;
  glm::vec3 parkedPosition{0.f}, parkedPreviousPosition{0.f};
  glm::quat parkedRotation{1.f, 0.f, 0.f, 0.f}, parkedPreviousRotation{1.f, 0.f, 0.f, 0.f};
  int ignoreGroup = 0;  // bodies sharing a non-zero group never touch (ragdoll parts)
  int slot = -1;
  bool dirty = false;
};

}  // namespace platform::physics
