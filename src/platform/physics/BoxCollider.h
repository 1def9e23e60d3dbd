// An axis-aligned box in the object's local space: full edge lengths `size`, scaled by the
// object's world scale.
#pragma once

#include "platform/physics/Collider.h"

namespace platform::physics {

class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

  void Visit(content::FieldVisitor& visitor) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.f};
};

}  // namespace platform::physics
