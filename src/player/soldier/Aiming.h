// The aiming rule shared by the soldier, the towers and the ally: the aiming part turns towards
// its target by at most its turn rate times the step, and fires once its unit forward and the
// unit direction to the target differ by less than AimingEpsilon.
#pragma once

#include <glm/glm.hpp>

namespace player {

class Aiming {
 public:
  static constexpr float AimingEpsilon = 0.1f;

  // The aiming direction after one step: turned towards target by at most maxRadiansDelta (its
  // length moves by as much, which a forward direction ignores).
  static glm::vec3 TurnTowards(const glm::vec3& forward, const glm::vec3& target, float maxRadiansDelta);
  // |unit forward - unit target| < AimingEpsilon (about 5.7 degrees).
  static bool IsAimed(const glm::vec3& forward, const glm::vec3& target);
  // From -> to, with the height replaced by the aiming part's own forward height so that it
  // stays level while it turns.
  static glm::vec3 LevelLookDirection(const glm::vec3& from, const glm::vec3& to, float forwardY);
};

}  // namespace player
