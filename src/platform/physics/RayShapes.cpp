/*
 * Solves a segment against a sphere, box or capsule directly, in the shape's own space.
 * RayMeetsShape moves both end points there, picks a helper by Bullet's shape type and turns the
 * resulting normal back to world space. The capsule reuses the sphere's quadratic for its ends.
 * Unknown leaves the question open, so a caller must not take it for a miss.
 */
#include "platform/physics/RayShapes.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace platform::physics {

namespace {

// Compared with squared lengths, so a segment shorter than about 1e-6 counts as not moving and is
// never divided by.
constexpr float kParallel = 1e-12f;

// The first entry of p + t d (t in 0..1) into a sphere about the origin; false when none or
// when p is inside.
bool EnterSphere(const btVector3& p, const btVector3& d, float radius, float& t) {
  const float a = d.dot(d);
  const float b = 2.f * p.dot(d);
  const float c = p.dot(p) - radius * radius;
  if (a < kParallel || c <= 0.f) return false;
  const float disc = b * b - 4.f * a * c;
  if (disc < 0.f) return false;
  // The smaller root is the entry, the larger the exit. With p = (-3,0,0), d = (4,0,0) and radius
  // 1, a = 16, b = -24, c = 8, disc = 64 and t = 0.5.
  t = (-b - std::sqrt(disc)) / (2.f * a);
  return t >= 0.f && t <= 1.f;
}

RayAnswer Sphere(const btVector3& p, const btVector3& d, float radius, float& fraction, btVector3& normal) {
  // Tested first because EnterSphere returns false for an inside start too, which would read as a
  // miss.
  if (p.length2() <= radius * radius) return RayAnswer::Unknown;
  float t = 0;
  if (!EnterSphere(p, d, radius, t)) return RayAnswer::Miss;
  fraction = t;
  normal = (p + d * t) / radius;
  return RayAnswer::Hit;
}

RayAnswer Box(const btVector3& p, const btVector3& d, const btVector3& half, float& fraction, btVector3& normal) {
  if (std::abs(p.x()) < half.x() && std::abs(p.y()) < half.y() && std::abs(p.z()) < half.z()) return RayAnswer::Unknown;
  float enter = 0.f, leave = 1.f;
  int axis = -1;
  float side = 0.f;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing would blow up, and the segment stays between them
    // or outside for its whole length.
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(p[i]) > half[i]) return RayAnswer::Miss;
      continue;
    }
    float t1 = (-half[i] - p[i]) / d[i];
    float t2 = (half[i] - p[i]) / d[i];
    float s = -1.f;  // entering through the face on this side
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.f;
    }
    // The box is entered only once every axis is between its faces, so the latest entry wins and
    // gives the normal.
    if (t1 > enter) {
      enter = t1;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return RayAnswer::Miss;
  }
  if (axis < 0) return RayAnswer::Unknown;  // on the surface at the start
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return RayAnswer::Hit;
}

RayAnswer Capsule(const btVector3& p, const btVector3& d, int up, float halfHeight, float radius, float& fraction,
                  btVector3& normal) {
  btVector3 nearest(0, 0, 0);
  nearest[up] = std::max(-halfHeight, std::min(halfHeight, p[up]));
  if ((p - nearest).length2() <= radius * radius) return RayAnswer::Unknown;
  // The capsule is the union of a side and two end balls: its first entry is the earliest of
  // theirs (the side's flat ends lie inside the balls).
  bool hit = false;
  // Beyond the valid 0..1, so the first end ball hit always replaces it.
  float best = 2.f;
  btVector3 side = p, dir = d;
  // Without the up component this is a circle test against an endless cylinder; the check on along
  // then cuts it to length.
  side[up] = 0;
  dir[up] = 0;
  const float a = dir.dot(dir);
  if (a > kParallel) {
    const float b = 2.f * side.dot(dir);
    const float c = side.dot(side) - radius * radius;
    const float disc = b * b - 4.f * a * c;
    if (c > 0.f && disc >= 0.f) {
      const float t = (-b - std::sqrt(disc)) / (2.f * a);
      const float along = p[up] + d[up] * t;
      if (t >= 0.f && t <= 1.f && std::abs(along) <= halfHeight) {
        hit = true;
        best = t;
        normal = (side + dir * t) / radius;
      }
    }
  }
  for (const float end : {-halfHeight, halfHeight}) {
    btVector3 centre(0, 0, 0);
    centre[up] = end;
    float t = 0;
    if (EnterSphere(p - centre, d, radius, t) && t < best) {
      hit = true;
      best = t;
      normal = (p + d * t - centre) / radius;
    }
  }
  if (!hit) return RayAnswer::Miss;
  fraction = best;
  return RayAnswer::Hit;
}

}  // namespace

// fraction and normal are written only on a Hit.
RayAnswer RayMeetsShape(const btVector3& from, const btVector3& to, const btCollisionShape& shape,
                        const btTransform& pose, float& fraction, btVector3& normal) {
  const btVector3 p = pose.invXform(from);
  const btVector3 d = pose.invXform(to) - p;
  btVector3 local;
  RayAnswer answer = RayAnswer::Unknown;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      answer = Sphere(p, d, static_cast<const btSphereShape&>(shape).getRadius(), fraction, local);
      break;
    case BOX_SHAPE_PROXYTYPE:
      answer = Box(p, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), fraction, local);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      answer = Capsule(p, d, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), fraction, local);
      break;
    }
    default:
      break;
  }
  // Only the rotation applies, since a direction has no position.
  if (answer == RayAnswer::Hit) normal = (pose.getBasis() * local).normalized();
  return answer;
}

}  // namespace platform::physics
