// One row of the debug panel: a named value, read-only or editable as a switch, a whole
// number or a number within limits, under a group heading.
#pragma once

#include <functional>
#include <string>

#include "platform/debugpanel/PanelValue.h"

namespace platform::debugpanel {

struct PanelProperty {
  enum class Edit { None, Toggle, Int, Float };

  std::string name;
  std::string group;
  Edit edit = Edit::None;
  std::function<PanelValue()> get;
  // Called with a value of the edit's kind, already within the limits.
  std::function<void(const PanelValue&)> set;
  // Limits of an editable number; equal limits mean none.
  float min = 0, max = 0;

  bool ReadOnly() const { return edit == Edit::None || !set; }
  bool HasLimits() const { return min < max; }
};

// A named button of the panel.
struct PanelAction {
  std::string name;
  std::string group;
  std::function<void()> run;
};

}  // namespace platform::debugpanel
