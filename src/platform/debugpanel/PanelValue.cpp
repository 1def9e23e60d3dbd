#include "platform/debugpanel/PanelValue.h"

#include <cstdio>

namespace platform::debugpanel {

std::string PanelValueText(const PanelValue& value) {
  struct Writer {
    std::string operator()(std::monostate) const { return "-"; }
    std::string operator()(bool b) const { return b ? "yes" : "no"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      char text[32];
      std::snprintf(text, sizeof text, "%.3g", static_cast<double>(f));
      return text;
    }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Writer{}, value);
}

}  // namespace platform::debugpanel
