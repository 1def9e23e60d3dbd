#include "platform/physics/SphereContact.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace platform::physics {

std::optional<bool> SphereTouches(const btVector3& centre, float radius, const btCollisionShape& shape,
                                  const btTransform& pose, float contactDistance) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      // Bullet's sphere pair reports only an overlap (touching surfaces count).
      const float reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      return (pose.getOrigin() - centre).length2() <= reach * reach;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      // The general narrow phase: the distance between the cores (a point and a segment)
      // less both rounding radii, within the contact distance.
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 local = pose.invXform(centre);
      const int up = capsule.getUpAxis();
      btVector3 nearest = local;
      nearest.setX(0);
      nearest.setY(0);
      nearest.setZ(0);
      nearest[up] = std::clamp(local[up], -capsule.getHalfHeight(), capsule.getHalfHeight());
      const float reach = radius + capsule.getRadius() + contactDistance;
      return (local - nearest).length2() <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
      // Bullet's sphere-box pair: the box core, rounded by the box's margin, within the
      // contact distance; a centre inside the box always touches.
      const auto& box = static_cast<const btBoxShape&>(shape);
      const btVector3& half = box.getHalfExtentsWithoutMargin();
      const btVector3 local = pose.invXform(centre);
      const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                              std::clamp(local.z(), -half.z(), half.z()));
      const float reach = radius + box.getMargin() + contactDistance;
      return (local - nearest).length2() <= reach * reach;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace platform::physics
