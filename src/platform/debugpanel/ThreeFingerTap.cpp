#include "platform/debugpanel/ThreeFingerTap.h"

#include <algorithm>

namespace platform::debugpanel {

bool ThreeFingerTap::FingerDown(int64_t fingerId, double time) {
  // A finger reported down twice (a lost lift) lands again: it is one finger all the same.
  if (std::find(down.begin(), down.end(), fingerId) == down.end()) down.push_back(fingerId);
  std::erase_if(landings, [&](double t) { return t < time - MaxSpread; });
  landings.push_back(time);
  if (fired || static_cast<int>(std::min(landings.size(), down.size())) < Fingers) return false;
  fired = true;
  landings.clear();
  return true;
}

void ThreeFingerTap::FingerUp(int64_t fingerId) {
  std::erase(down, fingerId);
  if (down.empty()) fired = false;
}

}  // namespace platform::debugpanel
