/*
 * Turns a radius and the object's scale into a Bullet sphere; changing or loading the radius calls
 * ShapeChanged so that the shape is made anew.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/content/FieldVisitor.h"

namespace platform::physics {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::Visit(content::FieldVisitor& v) {
  Collider::Visit(v);
  v.Field("radius", radius_);
  if (v.IsLoading()) ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  // Scale (1, 2, 3) with radius 0.5 gives 1.5; the floor below keeps a zero or negative radius
  // from reaching Bullet.
  const float s = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

}  // namespace platform::physics
