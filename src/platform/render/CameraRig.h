// A virtual camera: a pose the main camera can take. It follows a target at an offset and
// may keep looking at another target, both with optional damping; without targets it is a
// fixed shot placed by its own transform. The CameraBrain on the main camera blends to the
// active rig of the highest priority (the most recently activated one on a tie), so
// switching shots is just activating one rig object and deactivating another.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/CameraPose.h"

namespace platform::core {
class GameObject;
}

namespace platform::render {

class CameraRig : public core::Component {
 public:
  // Designer fields.
  int priority = 10;
  core::GameObject* follow = nullptr;  // moved along with this object, at followOffset
  core::GameObject* lookAt = nullptr;  // kept in view; without it the rig keeps its own rotation
  glm::vec3 followOffset{0.f, 12.f, -8.f};
  glm::vec3 lookAtOffset{0.f};
  float positionDamping = 0.f;  // seconds to close most of a gap; 0 sticks to the target
  float rotationDamping = 0.f;
  float fieldOfView = 50.f;
  float blendTime = -1.f;  // blend into this rig; below 0: the brain's default

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Moves the rig after its targets; the first update after activation snaps.
  void UpdateRig(float deltaTime);
  CameraPose Pose() const;
  long activationStamp() const { return activationStamp_; }

 private:
  core::GameObject* Resolve(core::GameObject* raw, core::GameObject*& seen, core::WeakRef<core::GameObject>& ref);

  core::WeakRef<core::GameObject> followRef, lookAtRef;
  core::GameObject* followSeen = nullptr;
  core::GameObject* lookAtSeen = nullptr;
  long activationStamp_ = 0;
  bool snap = true;
};

}  // namespace platform::render
