/*
 * Keeps the best distance so far and when it was reached.
 */
#include "autopilot/StuckWatch.h"

namespace autopilot {

void StuckWatch::Reset(float time, float distance) {
  best = distance;
  since = time;
}

bool StuckWatch::Update(float time, float distance) {
  // Smaller gains leave both untouched, so slow progress still adds up.
  if (distance < best - progress) {
    Reset(time, distance);
    return false;
  }
  if (time - since < patience) return false;
  Reset(time, distance);
  return true;
}

}  // namespace autopilot
