// The procedural shapes every model of the game is built from. Each is centred on its
// origin with unit extent (1 m box, 1 m diameter sphere...) and scaled by a part's size;
// the plane lies in y = 0 and faces up.
#pragma once

namespace platform::render {

enum class PrimitiveType { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3, Cone = 4, Plane = 5 };

constexpr int PrimitiveTypeCount = 6;

}  // namespace platform::render
