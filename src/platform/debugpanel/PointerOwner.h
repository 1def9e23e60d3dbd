// Who a press belongs to: one that lands on the open panel is the panel's until it lifts,
// any other the game's, so a drag never passes from one to the other half-way and the game's
// touch handling never sees a press the panel took. The first press the panel holds drives
// its pointer; further ones on it are only kept from the game. Pointers by any id (the mouse,
// each finger).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::debugpanel {

class PointerOwner {
 public:
  // True when the panel takes this press.
  bool Down(int64_t pointer, bool overPanel);
  // True when the pointer's press is the panel's (for its moves).
  bool PanelOwns(int64_t pointer) const;
  // True when the lifted press was the panel's; the pointer is free again.
  bool Up(int64_t pointer);
  // The press that drives the panel's pointer, if any.
  std::optional<int64_t> Driver() const { return driver; }

 private:
  std::vector<int64_t> panelPresses;
  std::optional<int64_t> driver;
};

}  // namespace platform::debugpanel
