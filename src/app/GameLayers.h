// The physics layers the game gives its objects, and which of them meet: a tower's range only
// ever looks for live enemies, so it is kept out of every other pair (floors, pads, other
// ranges, coin piles, the bodies of the dead), which the trigger pass would test each step.
#pragma once

namespace platform::physics {
class PhysicsWorld;
}

namespace app {

namespace layers {
constexpr int Default = 0;
constexpr int Enemy = 8;
constexpr int DeadEnemy = 9;
constexpr int TowerRange = 10;  // the "Range" trigger of every tower template
constexpr int Count = 32;
}  // namespace layers

void ConfigureLayerCollisions(platform::physics::PhysicsWorld& physics);

}  // namespace app
