// The world's main camera as the interface and the touches see it: world points to screen
// pixels and back, in the interface's space (origin bottom-left, y up). The camera itself
// counts pixels from the top-left, so this adapter turns y over. It follows whichever camera
// is the main one (the main scene brings its own); without one it projects everything to 0.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/IScreenProjector.h"

namespace platform::core {
class World;
}

namespace platform::render {

class Camera;

class MainCameraProjector : public ui::IScreenProjector {
 public:
  explicit MainCameraProjector(core::World& world) : world_(world) {}

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const override;
  glm::ivec2 screenSize() const override;

 private:
  // Looked up again only once the last one is gone, so a frame's projections walk no scene.
  Camera* MainCamera() const;

  core::World& world_;
  mutable core::WeakRef<Camera> camera_;
};

}  // namespace platform::render
