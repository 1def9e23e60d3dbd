#include "autopilot/StuckWatch.h"

namespace autopilot {

void StuckWatch::Reset(float time, float distance) {
  best_ = distance;
  since_ = time;
}

bool StuckWatch::Update(float time, float distance) {
  if (distance < best_ - progress) {
    Reset(time, distance);
    return false;
  }
  if (time - since_ < patience) return false;
  Reset(time, distance);
  return true;
}

}  // namespace autopilot
