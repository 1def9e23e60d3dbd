// A capsule: total height (tip to tip) along the local axis `direction` (0 = X, 1 = Y,
// 2 = Z) and a radius. A height below twice the radius gives a sphere.
#pragma once

#include "platform/physics/Collider.h"

namespace platform::physics {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  void Visit(content::FieldVisitor& visitor) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace platform::physics
