/*
 * Builds a capsule for Bullet from a radius, a tip-to-tip height and an axis. The setters, and
 * loading through Visit, store their values and call ShapeChanged, so a registered collider gets a
 * new shape when PhysicsWorld next places it.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/content/FieldVisitor.h"

namespace platform::physics {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

void CapsuleCollider::Visit(content::FieldVisitor& v) {
  Collider::Visit(v);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("direction", direction_);
  if (v.IsLoading()) {
    direction_ = std::clamp(direction_, 0, 2);
    ShapeChanged();
  }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  // The axis scale stretches the height, the larger of the other two the radius. Radius 0.5,
  // height 2, axis 1 and scale (1, 2, 3) give radius 1.5 and a straight part of 4 - 3 = 1.
  const int axis = std::clamp(direction_, 0, 2);
  const float along = scale[axis];
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::max(radius_ * across, 1e-4f);
  // Bullet's capsule height is the straight part between the two half spheres.
  const float straight = std::max(height_ * along - 2.f * radius, 0.f);
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default:
      return std::make_unique<btCapsuleShape>(radius, straight);
  }
}

}  // namespace platform::physics
