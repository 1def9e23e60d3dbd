/*
 * Advances the fill by the elapsed share of the holding time: 0.5 s of 2 s adds 0.25.
 */
#include "player/towers/AttackPointFill.h"

#include <algorithm>

namespace player {

bool AttackPointFill::Update(float dt) {
  if (!filling || done) return false;
  progress = holdingTime <= 0 ? 1.f : std::min(1.f, progress + dt / holdingTime);
  if (progress < 1.f) return false;
  done = true;
  filling = false;
  return true;
}

}  // namespace player
