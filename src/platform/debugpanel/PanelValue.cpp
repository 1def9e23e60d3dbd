/*
 * Turns each kind of panel value into the text shown for it.
 */
#include "platform/debugpanel/PanelValue.h"

#include <cstdio>

namespace platform::debugpanel {

std::string PanelValueText(const PanelValue& value) {
  struct Writer {
    std::string operator()(std::monostate) const { return "-"; }
    std::string operator()(bool b) const { return b ? "yes" : "no"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      char text[64];
      // 64 bytes hold even the largest float: 39 digits, a sign, the dot and three decimals.
      std::snprintf(text, sizeof text, "%.3f", static_cast<double>(f));
      std::string s = text;
      // 2.500 -> 2.5, 1000.000 -> 1000
      if (s.find('.') != std::string::npos) {
        // The dot stops the search, so zeros before it survive; text without a dot, such as inf,
        // is left alone.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
      }
      return s;
    }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Writer{}, value);
}

}  // namespace platform::debugpanel
