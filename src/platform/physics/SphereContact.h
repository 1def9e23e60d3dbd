// Whether a sphere touches a sphere, a capsule or a box, worked out in closed form by the
// rules Bullet's own narrow phase applies to these pairs (the contact distances included).
// Trigger ranges are spheres and what walks through them is made of these pieces, so the
// trigger tracker asks this first and falls back to the general narrow phase, with the
// contact manifolds it builds, only for other shapes.
#pragma once

#include <optional>

class btCollisionShape;
class btTransform;
class btVector3;

namespace platform::physics {

// `contactDistance` is how far apart two pieces still count as touching where Bullet allows
// a gap (its contact breaking threshold for the pair); spheres must overlap. Empty for a
// shape this does not know.
std::optional<bool> SphereTouches(const btVector3& centre, float radius, const btCollisionShape& shape,
                                  const btTransform& pose, float contactDistance);

}  // namespace platform::physics
