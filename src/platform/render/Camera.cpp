/*
 * Converts between world space and top-left pixel coordinates using the object's transform, the
 * field of view and the pixel size. Projecting goes through the view and projection matrices,
 * while the way back is worked out directly from the view angle, without inverting a matrix. Rays
 * are built from two such back-projected points. The main camera is looked up by walking the
 * active objects.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/SceneWalk.h"

namespace platform::render {

void Camera::Visit(content::FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("isMain", isMain);
  v.Field("backgroundColor", backgroundColor);
}

void Camera::SetPixelSize(int width, int height) {
  // At least one pixel each way, so aspect() and the screen conversions never divide by zero.
  pixelWidth_ = std::max(width, 1);
  pixelHeight_ = std::max(height, 1);
}

glm::mat4 Camera::ViewMatrix() const {
  const core::Transform& t = transform();
  // Only position and rotation enter the pose, so the object's scale does not distort the view.
  const glm::mat4 pose = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Left-handed: the camera looks along its +Z, as every object's forward does.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  // A point in the camera's own plane has w near 0, and the substitute keeps the division finite.
  const float w = std::abs(clip.w) < 1e-7f ? 1e-7f : clip.w;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  // The y axis flips here: the centre of a 720 by 1280 view, ndc (0, 0), becomes (360, 640), and
  // ndc y = 1 becomes row 0.
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(pixelWidth_),
          (0.5f - ndc.y * 0.5f) * static_cast<float>(pixelHeight_), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 ndc(screen.x / static_cast<float>(pixelWidth_) * 2.f - 1.f,
                      1.f - screen.y / static_cast<float>(pixelHeight_) * 2.f);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // At depth z half the view is tanHalf * z high, and aspect() times that wide.
  const glm::vec3 view(ndc.x * tanHalf * aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z);
  return transform().position() + transform().rotation() * view;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({screen, nearClipPlane});
  const glm::vec3 farPoint = ScreenToWorldPoint({screen, farClipPlane});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Camera* Camera::FindMain(core::World& world) {
  Camera* main = nullptr;
  Camera* any = nullptr;
  ForEachActiveObject(world, [&](core::GameObject& o) {
    // The walk goes on after a match, so later objects are skipped here.
    if (main) return;
    for (const auto& c : o.components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) {
        if (!any) any = cam;
        if (cam->isMain && !main) main = cam;
      }
  });
  return main ? main : any;
}

}  // namespace platform::render
