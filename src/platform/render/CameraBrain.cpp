/*
 * Keeps weak references to the rigs and, once per update, moves every active rig, picks one and
 * writes its blended pose to this object's transform and camera. A change of choice starts a blend
 * from wherever the camera is at that moment. Rigs join by registering themselves or through the
 * scan made on enabling, and leave by unregistering.
 */
#include "platform/render/CameraBrain.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/SceneWalk.h"

namespace platform::render {

void CameraBrain::Visit(content::FieldVisitor& v) {
  v.Field("defaultBlendTime", defaultBlendTime);
  v.Field("ignoreTimeScale", ignoreTimeScale);
}

void CameraBrain::OnEnable() {
  world().SetFacility<CameraBrain>(this);
  // Rigs enabled before the brain could not announce themselves.
  rigs.clear();
  ForEachActiveObject(world(), [&](core::GameObject& o) {
    for (const auto& c : o.components())
      if (auto* rig = dynamic_cast<CameraRig*>(c.get()); rig && rig->isActiveAndEnabled()) Register(*rig);
  });
}

void CameraBrain::OnDisable() {
  // Another brain may have taken the facility since, and its entry must stay.
  if (world().Facility<CameraBrain>() == this) world().SetFacility<CameraBrain>(nullptr);
  rigs.clear();
}

void CameraBrain::Register(CameraRig& rig) {
  // A rig can arrive both from the scan and from its own OnEnable, so duplicates are dropped.
  for (auto& r : rigs)
    if (r.Get() == &rig) return;
  rigs.emplace_back(&rig);
}

void CameraBrain::Unregister(CameraRig& rig) {
  // Also drops references whose rig is gone.
  rigs.erase(std::remove_if(rigs.begin(), rigs.end(), [&](auto& r) { return !r.Get() || r.Get() == &rig; }),
             rigs.end());
}

CameraRig* CameraBrain::Choose() {
  CameraRig* best = nullptr;
  for (auto& ref : rigs) {
    CameraRig* rig = ref.Get();
    if (!rig || !rig->isActiveAndEnabled()) continue;
    if (!best || rig->priority > best->priority ||
        (rig->priority == best->priority && rig->activationStamp() > best->activationStamp()))
      best = rig;
  }
  return best;
}

void CameraBrain::LateUpdate() { UpdateCamera(ignoreTimeScale ? time().unscaledDeltaTime : time().deltaTime); }

void CameraBrain::UpdateCamera(float deltaTime) {
  // Rigs that are not chosen move too, so they are already in place when picked.
  for (auto& ref : rigs)
    if (CameraRig* rig = ref.Get(); rig && rig->isActiveAndEnabled()) rig->UpdateRig(deltaTime);

  CameraRig* best = Choose();
  if (!best) {
    // Forgetting the rig makes the next one count as a change, even if it is the same rig, and so
    // start a new blend.
    active_.Reset();
    return;
  }
  Camera* camera = gameObject().GetComponent<Camera>();
  core::Transform& t = transform();
  if (best != active_.Get()) {
    // Taken from the live transform, so switching in the middle of a blend continues without a
    // jump.
    const CameraPose current{t.position(), t.rotation(), camera ? camera->fieldOfView : best->fieldOfView};
    // The very first shot is a cut: there is no earlier view to blend from.
    blend.Start(current, everPlaced ? (best->blendTime >= 0.f ? best->blendTime : defaultBlendTime) : 0.f);
    active_ = best;
  } else {
    // Skipped on the frame of the switch, so a blend first shows its exact starting pose.
    blend.Advance(deltaTime);
  }
  const CameraPose pose = blend.Evaluate(best->Pose());
  t.SetPositionAndRotation(pose.position, pose.rotation);
  if (camera) camera->fieldOfView = pose.fieldOfView;
  everPlaced = true;
}

}  // namespace platform::render
