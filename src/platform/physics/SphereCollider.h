// A sphere around the object's origin (plus center). The radius grows with the largest
// axis of the object's world scale.
#pragma once

#include "platform/physics/Collider.h"

namespace platform::physics {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void Visit(content::FieldVisitor& visitor) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform::physics
