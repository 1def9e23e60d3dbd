// Keeps a target in sight of the main camera: each frame the models under `roots` whose box
// stands across the line from the camera to the target (grown by `radius`, the target's own
// width) fade to `fadedAlpha`, and come back once the line is clear, at `fadeSpeed` (alpha per
// second) both ways. Only the alpha of their parts changes, so run-time tints and material
// swaps stay as they are; the target's own models never fade.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::render {

class MeshRenderer;

class SightFader : public core::Component {
 public:
  // Designer fields.
  core::GameObject* target = nullptr;
  std::vector<core::GameObject*> roots;
  // The camera rig that looks at the target: while it is off (another rig shows something
  // else, as the camp on its way) nothing fades. Null: always.
  core::GameObject* rig = nullptr;
  float targetHeight = 1.5f;  // the point of the target to keep in sight, above its origin
  float radius = 0.6f;
  float fadedAlpha = 0.3f;
  float fadeSpeed = 4.f;
  // Seconds between looks for the models under the roots and their boxes (towers come and go
  // rarely, and what stands in the way hardly moves): the line is tested every frame.
  float refreshTime = 0.5f;
  float refreshMargin = 12.f;  // metres around the line that a refresh keeps models within

  void Visit(content::FieldVisitor& v) override;
  void LateUpdate() override;

  // Whether the segment from `from` to `to` passes through the box (min, max).
  static bool SegmentHitsBox(const glm::vec3& from, const glm::vec3& to, const glm::vec3& min, const glm::vec3& max);
  // How faded a model is now: 1 opaque as authored, fadedAlpha at most faded; 1 when unknown.
  float Fade(const MeshRenderer& renderer) const;

 private:
  struct Faded {
    core::WeakRef<MeshRenderer> renderer;
    std::vector<float> alphas;  // each part's own alpha, as it was before fading
    float fade = 1.f;
  };
  void Apply(Faded& f) const;

  struct Candidate {
    core::WeakRef<MeshRenderer> renderer;
    glm::vec3 min{0.f}, max{0.f};
  };
  // The models that may come between the camera and the target before the next refresh: those
  // near the line between them now (the camera and the soldier move only so far in between).
  void Refresh(const glm::vec3& eye, const glm::vec3& aim);

  std::vector<Faded> faded;
  std::vector<Candidate> candidates;
  float nextRefresh = -1;
};

}  // namespace platform::render
