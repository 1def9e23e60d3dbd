// Where a ray first meets a sphere, a capsule or a box, in closed form: the game's colliders
// are mostly these, and Bullet casts a ray against any convex shape by an iterative convex
// cast, which the camera's ray over the whole map pays for every frame.
#pragma once

class btCollisionShape;
class btTransform;
class btVector3;

namespace platform::physics {

enum class RayAnswer {
  Unknown,  // another kind of shape, or the ray starts inside it: ask Bullet
  Miss,
  Hit,
};

// The segment from -> to against a shape placed at pose: on a hit, how far along the segment
// (0..1) and the outward surface normal there, in world space.
RayAnswer RayMeetsShape(const btVector3& from, const btVector3& to, const btCollisionShape& shape,
                        const btTransform& pose, float& fraction, btVector3& normal);

}  // namespace platform::physics
