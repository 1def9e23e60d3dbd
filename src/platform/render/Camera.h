// A perspective camera (vertical field of view in degrees, like the content authors know).
// The renderer draws through the main camera and keeps its pixel size equal to the game's
// viewport. Screen points are in pixels with the origin at the top-left and y down, the
// same space as touches; the z of a screen point is the depth along the camera's forward.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Ray.h"

namespace platform::core {
class World;
}

namespace platform::render {

class Camera : public core::Component {
 public:
  // Designer fields.
  float fieldOfView = 50.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 400.f;
  bool isMain = true;
  glm::vec4 backgroundColor{0.55f, 0.78f, 0.93f, 1.f};

  void Visit(content::FieldVisitor& v) override;

  void SetPixelSize(int width, int height);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  // (x, y) in pixels, z = depth in front of the camera (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The point at depth screen.z under the pixel (screen.x, screen.y).
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the pixel.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // The active main camera of the loaded scenes, else the first active camera, else null.
  static Camera* FindMain(core::World& world);

 private:
  int pixelWidth_ = 720;
  int pixelHeight_ = 1280;
};

}  // namespace platform::render
