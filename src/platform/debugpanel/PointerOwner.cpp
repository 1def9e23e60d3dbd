#include "platform/debugpanel/PointerOwner.h"

#include <algorithm>

namespace platform::debugpanel {

bool PointerOwner::Down(int64_t pointer, bool overPanel) {
  // A press reported twice keeps its first owner's claim only if it lands there again.
  std::erase(panelPresses, pointer);
  if (driver == pointer) driver.reset();
  if (!overPanel) return false;
  panelPresses.push_back(pointer);
  if (!driver) driver = pointer;
  return true;
}

bool PointerOwner::PanelOwns(int64_t pointer) const {
  return std::find(panelPresses.begin(), panelPresses.end(), pointer) != panelPresses.end();
}

bool PointerOwner::Up(int64_t pointer) {
  const bool owned = PanelOwns(pointer);
  std::erase(panelPresses, pointer);
  if (driver == pointer) driver.reset();
  return owned;
}

}  // namespace platform::debugpanel
