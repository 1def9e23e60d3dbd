/*
 * Switches a set of child bodies between following the animation and falling limp. Awake gathers
 * the parts, gives them one ignore group and forces the kinematic state. SetRagdollActive(true)
 * saves the local poses, makes the bodies dynamic and has BuildJoints tie them together;
 * SetRagdollActive(false) drops the joints, stops the bodies and puts the saved poses back. The
 * loops that act on parts go through Parts(), whose weak references let a destroyed part be
 * skipped.
 */
#include "platform/physics/Ragdoll.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

namespace {
// Ids for the ignore groups that keep a ragdoll's parts from colliding with each other.
int nextGroup = 1;
}  // namespace

// Takes an id on first use and keeps it; ids start at 1 because an ignoreGroup of 0 means no
// group.
int Ragdoll::Group() {
  if (group_ == 0) group_ = nextGroup++;
  return group_;
}

// Compares raw pointers without following them and makes new weak references only when the list
// differs, so after a part dies its old reference stays in use and yields null.
const std::vector<core::WeakRef<Rigidbody>>& Ragdoll::Parts() {
  if (seen != parts) {
    seen = parts;
    refs_.assign(parts.begin(), parts.end());
  }
  return refs_;
}

void Ragdoll::CollectParts() {
  parts.clear();
  for (Rigidbody* rb : gameObject().GetComponentsInChildren<Rigidbody>(true))
    if (&rb->gameObject() != &gameObject()) parts.push_back(rb);
}

void Ragdoll::Visit(content::FieldVisitor& v) {
  v.Field("parts", parts);
  v.Field("partCollidersOnlyWhenActive", partCollidersOnlyWhenActive);
}

void Ragdoll::Awake() {
  if (parts.empty()) CollectParts();
  const int group = Group();
  if (auto* own = gameObject().GetComponent<Rigidbody>()) own->ignoreGroup = group;
  for (auto& ref : Parts())
    if (Rigidbody* part = ref.Get()) part->ignoreGroup = group;
  active_ = true;  // so that the call below applies the alive state in full
  SetRagdollActive(false);
}

void Ragdoll::OnDisable() { RemoveJoints(); }

void Ragdoll::SetPartColliders(bool enabled) {
  for (auto& ref : Parts()) {
    Rigidbody* part = ref.Get();
    // A list filled by hand may hold this object's own body, whose colliders must stay as they
    // are.
    if (!part || &part->gameObject() == &gameObject()) continue;
    for (Collider* c : part->gameObject().GetComponents<Collider>()) c->SetEnabled(enabled);
  }
}

void Ragdoll::SetRagdollActive(bool active) {
  if (active) {
    // Only the change from alive to limp saves poses; a repeated call would otherwise store the
    // fallen pose as the one to return to.
    if (!active_) {
      restPoses.clear();
      for (auto& ref : Parts())
        if (Rigidbody* part = ref.Get())
          restPoses.push_back({part, part->transform().localPosition(), part->transform().localRotation()});
    }
    active_ = true;
    if (partCollidersOnlyWhenActive) SetPartColliders(true);
    // Kinematic to dynamic keeps the velocity the animation gave the part.
    for (auto& ref : Parts())
      if (Rigidbody* part = ref.Get()) part->SetKinematic(false);
    BuildJoints();
    return;
  }
  if (!active_) return;
  active_ = false;
  RemoveJoints();
  for (auto& ref : Parts()) {
    Rigidbody* part = ref.Get();
    if (!part) continue;
    // The stop has to come before SetKinematic(true), since SetVelocity leaves the Bullet body
    // alone once the part is kinematic.
    part->SetVelocity(glm::vec3(0.f));
    part->SetAngularVelocity(glm::vec3(0.f));
    part->SetKinematic(true);
  }
  for (const RestPose& rest : restPoses) {
    Rigidbody* part = rest.part.Get();
    if (!part) continue;
    part->transform().SetLocalPosition(rest.localPosition);
    part->transform().SetLocalRotation(rest.localRotation);
    // Takes the body along with the transform, so that the jump back does not turn into a
    // velocity.
    if (part->physics_) part->physics_->Snap(*part);
  }
  restPoses.clear();
  if (partCollidersOnlyWhenActive) SetPartColliders(false);
}

void Ragdoll::BuildJoints() {
  RemoveJoints();
  auto* physics = world().Facility<PhysicsWorld>();
  if (!physics || !isActiveAndEnabled()) return;
  // Bodies enabled just now may still be pending, and AddJoint returns 0 for a body that is not in
  // the world.
  physics->Flush();
  const auto& refs = Parts();
  for (auto& ref : refs) {
    Rigidbody* part = ref.Get();
    if (!part || !part->isActiveAndEnabled()) continue;
    // Join each part to the nearest part above it; the topmost part hangs free.
    for (core::GameObject* o = part->gameObject().parent(); o && o != &gameObject(); o = o->parent()) {
      // Objects without a listed Rigidbody are passed over: in a chain of forearm, plain object
      // and hand, the hand is joined to the forearm.
      auto* above = o->GetComponent<Rigidbody>();
      if (!above || std::find(seen.begin(), seen.end(), above) == seen.end()) continue;
      if (const int id = physics->AddJoint(*part, *above, part->transform().position())) joints.push_back(id);
      break;
    }
  }
}

void Ragdoll::RemoveJoints() {
  if (joints.empty()) return;
  if (auto* physics = world().Facility<PhysicsWorld>())
    for (int id : joints) physics->RemoveJoint(id);
  joints.clear();
}

void Ragdoll::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                ForceMode mode) {
  for (auto& ref : Parts())
    if (Rigidbody* part = ref.Get()) part->AddExplosionForce(force, position, radius, upwardsModifier, mode);
}

void Ragdoll::SetDrag(float drag) {
  for (auto& ref : Parts())
    if (Rigidbody* part = ref.Get()) part->SetDrag(drag);
}

void Ragdoll::SetPartsLayer(int layer) {
  for (auto& ref : Parts())
    if (Rigidbody* part = ref.Get(); part && &part->gameObject() != &gameObject()) part->gameObject().layer = layer;
}

}  // namespace platform::physics
