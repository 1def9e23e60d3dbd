// How a rotation tween given in Euler angles turns: Fast takes the shortest way to the final
// orientation; FastBeyond360 turns through the angles as written, so 0 -> 720 spins twice.
#pragma once

namespace platform::tween {

enum class RotateMode { Fast, FastBeyond360 };

}  // namespace platform::tween
