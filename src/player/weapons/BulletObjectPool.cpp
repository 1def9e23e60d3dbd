/*
 * Tells the generic pool how to reach a bullet's game object and clean it on return.
 */
#include "player/weapons/BulletObjectPool.h"

#include "player/weapons/IBullet.h"

namespace player {

platform::core::GameObject& BulletPoolTraits::ObjectOf(IBullet& bullet) { return bullet.BulletObject(); }
void BulletPoolTraits::OnRelease(IBullet& bullet) { bullet.Reset(); }

}  // namespace player
