// The limp body of a character. Its parts are child objects carrying a Rigidbody and
// colliders; while the ragdoll is inactive (the character is alive) they are kinematic and
// follow the animated transforms. SetRagdollActive(true) (death) makes them dynamic with the
// velocity they had, joined to their parent part by ball joints, so they fall and can be
// pushed; SetRagdollActive(false) (back to the pool) makes them kinematic again and puts
// the parts back in the pose they had when the ragdoll went limp.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

class Ragdoll : public core::Component {
 public:
  // The part bodies; filled from the children by CollectParts() when left empty.
  std::vector<Rigidbody*> parts;
  // Colliders of the parts (not those on this object) are enabled only while limp.
  bool partCollidersOnlyWhenActive = true;

  // Every Rigidbody below this object (not on it).
  void CollectParts();
  void SetRagdollActive(bool active);
  bool isRagdollActive() const { return active_; }

  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Impulse);
  void SetDrag(float drag);
  // Moves the objects of the part colliders (not this object) to a layer.
  void SetPartsLayer(int layer);

  void Visit(content::FieldVisitor& visitor) override;
  void Awake() override;
  void OnDisable() override;

 private:
  struct RestPose {
    core::WeakRef<Rigidbody> part;
    glm::vec3 localPosition;
    glm::quat localRotation;
  };

  // The parts as weak references, so that a part destroyed on its own is skipped.
  const std::vector<core::WeakRef<Rigidbody>>& Parts();
  void SetPartColliders(bool enabled);
  void BuildJoints();
  void RemoveJoints();
  int Group();

  bool active_ = false;
  int group_ = 0;
  std::vector<int> joints;
  std::vector<RestPose> restPoses;
  std::vector<Rigidbody*> seen;  // the parts list that refs_ was made from
  std::vector<core::WeakRef<Rigidbody>> refs_;
};

}  // namespace platform::physics
