// What a Bullet collision object stands for, stored in its user index: a collider with an
// object of its own (static geometry, trigger) or a Rigidbody (the compound of its colliders).
// Private to the physics library.
#pragma once

namespace platform::physics {

enum CollisionObjectKind : int { KindNone = 0, KindCollider = 1, KindBody = 2 };

}  // namespace platform::physics
