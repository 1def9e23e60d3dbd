/*
 * Turns collisions of the TowerRange layer on with layer 8 and off with the other 31, itself
 * included, while the asserts tie the enemy layer numbers to BaseEnemyView at compile time.
 */
#include "app/GameLayers.h"

#include "campaign/BaseEnemyView.h"
#include "platform/physics/PhysicsWorld.h"

namespace app {

static_assert(layers::Enemy == campaign::BaseEnemyView::EnemyLayer);
static_assert(layers::DeadEnemy == campaign::BaseEnemyView::DeadEnemyLayer);

void ConfigureLayerCollisions(platform::physics::PhysicsWorld& physics) {
  for (int layer = 0; layer < layers::Count; ++layer)
    physics.SetLayerCollision(layers::TowerRange, layer, layer == layers::Enemy);
}

}  // namespace app
