/*
 * Finds and remembers the main camera, then projects through it while flipping y between the two
 * pixel spaces.
 */
#include "platform/render/ui/MainCameraProjector.h"

#include "platform/render/Camera.h"

namespace platform::render {

Camera* MainCameraProjector::MainCamera() const {
  // A camera that is destroyed, disabled or on an inactive object fails this test, which triggers
  // a new search; while none is found, each call searches again.
  if (Camera* camera = camera_.Get(); camera && camera->isActiveAndEnabled()) return camera;
  camera_ = Camera::FindMain(world_);
  return camera_.Get();
}

glm::vec3 MainCameraProjector::WorldToScreenPoint(const glm::vec3& world) const {
  const Camera* camera = MainCamera();
  if (!camera) return glm::vec3(0.f);
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  // With a height of 1280, a camera y of 300 becomes 980; ScreenToWorldPoint applies the same flip
  // before unprojecting. Depth in z is unchanged.
  return {p.x, static_cast<float>(camera->pixelHeight()) - p.y, p.z};
}

glm::vec3 MainCameraProjector::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Camera* camera = MainCamera();
  if (!camera) return glm::vec3(0.f);
  return camera->ScreenToWorldPoint({screen.x, static_cast<float>(camera->pixelHeight()) - screen.y, screen.z});
}

glm::ivec2 MainCameraProjector::screenSize() const {
  const Camera* camera = MainCamera();
  return camera ? glm::ivec2(camera->pixelWidth(), camera->pixelHeight()) : glm::ivec2(0);
}

}  // namespace platform::render
