// A value the debug panel shows or sets: none (nothing to read right now), a switch, a whole
// number, a number, or text.
#pragma once

#include <string>
#include <variant>

namespace platform::debugpanel {

using PanelValue = std::variant<std::monostate, bool, int, float, std::string>;

// How the panel writes it: "-" for none, "yes"/"no", numbers with up to three decimals and
// no trailing zeros.
std::string PanelValueText(const PanelValue& value);

}  // namespace platform::debugpanel
