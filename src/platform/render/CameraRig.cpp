#include "platform/render/CameraRig.h"

#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/CameraBrain.h"

namespace platform::render {
namespace {
// Ties in priority go to the rig activated last, as a designer toggling shots expects.
long nextActivationStamp = 1;

float DampFactor(float damping, float dt) { return damping <= 0.f ? 1.f : 1.f - std::exp(-dt / damping); }
}  // namespace

void CameraRig::Visit(content::FieldVisitor& v) {
  v.Field("priority", priority);
  v.Field("follow", follow);
  v.Field("lookAt", lookAt);
  v.Field("followOffset", followOffset);
  v.Field("lookAtOffset", lookAtOffset);
  v.Field("positionDamping", positionDamping);
  v.Field("rotationDamping", rotationDamping);
  v.Field("fieldOfView", fieldOfView);
  v.Field("blendTime", blendTime);
}

void CameraRig::OnEnable() {
  activationStamp_ = nextActivationStamp++;
  snap = true;
  if (auto* brain = world().Facility<CameraBrain>()) brain->Register(*this);
}

void CameraRig::OnDisable() {
  if (auto* brain = world().Facility<CameraBrain>()) brain->Unregister(*this);
}

core::GameObject* CameraRig::Resolve(core::GameObject* raw, core::GameObject*& seen,
                                     core::WeakRef<core::GameObject>& ref) {
  // The public pointer is what content and code set; a destroyed target must not be read
  // through it, so it is tracked by a weak reference taken when the pointer changes.
  if (raw != seen) {
    seen = raw;
    ref = raw;
  }
  return ref.Get();
}

void CameraRig::UpdateRig(float deltaTime) {
  core::Transform& t = transform();
  if (core::GameObject* target = Resolve(follow, followSeen, followRef)) {
    const glm::vec3 desired = target->transform().position() + followOffset;
    const float k = snap ? 1.f : DampFactor(positionDamping, deltaTime);
    t.SetPosition(glm::mix(t.position(), desired, k));
  }
  if (core::GameObject* target = Resolve(lookAt, lookAtSeen, lookAtRef)) {
    const glm::quat before = t.rotation();
    t.LookAt(target->transform().position() + lookAtOffset);
    const float k = snap ? 1.f : DampFactor(rotationDamping, deltaTime);
    if (k < 1.f) t.SetRotation(glm::slerp(before, t.rotation(), k));
  }
  snap = false;
}

CameraPose CameraRig::Pose() const { return {transform().position(), transform().rotation(), fieldOfView}; }

}  // namespace platform::render
