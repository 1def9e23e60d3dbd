// Vector steps used by the soldier's movement and aiming: turn a vector towards another by a
// bounded angle while moving its length by a bounded amount, with the usual game-engine
// behaviour for opposite and (almost) zero vectors.
#pragma once

#include <glm/glm.hpp>

namespace player {

// Moves current towards target by at most maxDistanceDelta.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

// Rotates current towards target by at most maxRadiansDelta and changes its length towards
// the target's by at most maxMagnitudeDelta. When either vector is (almost) zero it moves
// straight towards the target instead. Opposite vectors turn about an axis orthogonal to
// current (the up axis for horizontal vectors), so movement stays on the ground plane.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadiansDelta,
                        float maxMagnitudeDelta);

// The unit vector, or zero for lengths up to 1e-5.
glm::vec3 NormalizedOrZero(const glm::vec3& v);

}  // namespace player
