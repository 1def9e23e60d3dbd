// The running blend of the main camera towards a newly chosen rig: it starts from the pose
// the camera had when the rig took over and eases into the rig's live pose, so a moving
// rig is tracked while the blend runs.
#pragma once

#include "platform/render/CameraPose.h"

namespace platform::render {

class CameraBlend {
 public:
  // A duration of 0 or less makes the next Evaluate land on the target at once.
  void Start(const CameraPose& from, float duration);
  void Advance(float deltaTime);
  bool IsActive() const { return duration_ > 0.f && elapsed < duration_; }
  // Linear progress 0..1 (1 when no blend runs).
  float Progress() const;
  CameraPose Evaluate(const CameraPose& target) const;

 private:
  CameraPose from_;
  float duration_ = 0.f;
  float elapsed = 0.f;
};

}  // namespace platform::render
