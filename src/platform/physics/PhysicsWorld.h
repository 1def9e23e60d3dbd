// The physics facility: owns the Bullet world and steps it once per fixed step (after
// FixedUpdate), then writes dynamic poses back to transforms and reports triggers. Components
// find it with world.Facility<PhysicsWorld>(); colliders and bodies register themselves
// while enabled. It also answers scene queries (sphere overlap, ray cast) and holds the
// layer collision matrix. Destroy it (or Uninstall) before the World it is installed in.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btTypedConstraint;
struct btOverlapFilterCallback;

namespace platform::core {
class World;
class GameObject;
}  // namespace platform::core

namespace platform::physics {

class Collider;
class Rigidbody;
class TriggerTracker;

class PhysicsWorld {
 public:
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Publishes the facility, steps in World::Phase::PhysicsStep and takes in the colliders
  // and bodies already enabled.
  void Install(core::World& world);
  // Lets go of every collider and body (no trigger exits are sent) and leaves the world.
  void Uninstall();
  // One physics step of dt seconds (the installed hook passes time().fixedDeltaTime).
  void Step(float dt);

  void SetGravity(const glm::vec3& gravity);
  const glm::vec3& gravity() const { return gravity_; }

  // The layer collision matrix, symmetric, all pairs on at first. Applies to contacts,
  // triggers and nothing else (queries take their own layer mask).
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // Colliders touching or inside the sphere whose object's layer is in layerMask.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = AllLayers,
                                       bool includeTriggers = false);
  // The nearest collider along the ray within maxDistance (infinity is capped at 10 km).
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit& hit, bool includeTriggers = false);

  // Ball joint between two bodies at a world point (ragdolls); the two no longer touch.
  // Removed with either body. Returns an id for RemoveJoint, or 0 when a body is not in the world.
  int AddJoint(Rigidbody& a, Rigidbody& b, const glm::vec3& worldPivot);
  void RemoveJoint(int id);

  // Inside OnTriggerEnter/Stay/Exit: the other side's collider (the call only names its
  // object). Null outside trigger calls or once that collider is gone.
  Collider* triggerCollider() const;

  // Applies pending registrations and shape changes now (queries and steps do it themselves).
  void Flush();

  size_t colliderCount() const { return colliders.size(); }
  size_t bodyCount() const { return bodies_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class TriggerTracker;
  friend class Ragdoll;
  friend class LayerDispatcher;

  struct Joint {
    int id;
    Rigidbody* a;
    Rigidbody* b;
    std::unique_ptr<btTypedConstraint> constraint;
  };

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c, bool sendExits);
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  void MarkDirty(Collider& c);
  void MarkDirty(Rigidbody& rb);
  void Place(Collider& c);
  void Unplace(Collider& c);
  // A parked body gets no Bullet body unless needBody (a joint needs one).
  void Rebuild(Rigidbody& rb, bool needBody = false);
  // A new Bullet body with an empty compound, moving at the velocity kept on the Rigidbody.
  void CreateBody(Rigidbody& rb);
  // Mode, mass, gravity and axis locks; re-enters the world so contacts are re-sorted.
  void ApplySettings(Rigidbody& rb);
  void ConfigureBody(Rigidbody& rb);
  // A kinematic body without colliders (a ragdoll's bone while its character lives) touches
  // nothing: it stays out of Bullet's world, and its broad phase, until that changes. One that
  // has not left the park since it was enabled has no Bullet body at all: a crowd spawned at
  // once would otherwise make six for each enemy, bodies that only follow their bones.
  static bool Parked(const Rigidbody& rb);
  // A bodiless parked body's velocity (linear or angular) from its last two poses.
  glm::vec3 BodilessVelocity(const Rigidbody& rb, bool angular) const;
  // Moves a bodiless parked body's poses on to its transform, as the step does for a body.
  void ReposeBodiless(Rigidbody& rb);
  // Sets a parked body's velocity to what Bullet's step would have given it for its last move.
  void DeriveKinematicVelocity(const Rigidbody& rb) const;
  void ApplyMaterial(Rigidbody& rb);
  void UpdateStandalonePose(Collider& c);
  void MakeMover(Collider& c);
  // Sets the body to the object's pose at once, without a velocity from the jump.
  void Snap(Rigidbody& rb);
  Rigidbody* FindBody(core::GameObject& object) const;
  // Layer matrix and ragdoll groups, asked for every contact pair of every step.
  bool ShouldTouch(const btCollisionObject& a, const btCollisionObject& b) const;
  void RemoveJointsOf(Rigidbody& rb);
  void DetachAll();
  void DetectChanges();
  void SyncBeforeStep();
  void ApplyDrag(float dt);
  void WriteBack();
  void SyncTriggers();
  // Colliders (of standalone objects or compound children) that overlap probe.
  void CollectOverlaps(btCollisionObject& probe, btCollisionObject& candidate, std::vector<Collider*>& out);

  core::World* world_ = nullptr;
  int hookId = 0;
  glm::vec3 gravity_{0.f, -9.81f, 0.f};
  uint32_t layerMasks[32];

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btCollisionDispatcher> triggerDispatcher;  // narrow phase of trigger pairs
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  std::unique_ptr<TriggerTracker> triggers_;
  uint64_t step = 0;  // physics steps run so far
  float stepDt = 0;   // length of the last step

  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> dirtyColliders;
  std::vector<Rigidbody*> dirtyBodies;
  std::vector<Joint> joints;
  int nextJointId = 1;
  uint32_t nextColliderId = 1;
  std::vector<std::pair<int, Rigidbody*>> writeOrder;  // scratch for WriteBack
  std::vector<Collider*> scratch;
};

}  // namespace platform::physics
