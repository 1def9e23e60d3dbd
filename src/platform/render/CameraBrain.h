// Sits on the main camera and drives it from the camera rigs: each frame (LateUpdate) it
// updates the active rigs, picks the one of highest priority and moves the camera there,
// blending over the rig's blend time when the choice changes. While enabled it is the
// world's CameraBrain facility, through which rigs announce themselves.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/CameraBlend.h"

namespace platform::render {

class CameraRig;

class CameraBrain : public core::Component {
 public:
  // Designer fields.
  float defaultBlendTime = 1.f;
  bool ignoreTimeScale = false;

  void Visit(content::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Register(CameraRig& rig);
  void Unregister(CameraRig& rig);

  // The rig the camera is on or blending to; null when no rig is active.
  CameraRig* activeRig() const { return active_.Get(); }
  bool IsBlending() const { return blend.IsActive(); }
  // Runs the choice and the move now (tests, or a cut that must land before rendering).
  void UpdateCamera(float deltaTime);

 private:
  CameraRig* Choose();

  std::vector<core::WeakRef<CameraRig>> rigs;
  core::WeakRef<CameraRig> active_;
  CameraBlend blend;
  bool everPlaced = false;
};

}  // namespace platform::render
