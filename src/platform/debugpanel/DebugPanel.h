// The development panel: shows the properties and actions of one options object, when open.
// The application owns it, registers its options and hands it to a view (the ImGui overlay
// of a windowed build); the view opens and closes it, reads values after Refresh and edits
// and runs by name through it, as tests do without any view.
#pragma once

#include <optional>
#include <string_view>

#include "platform/debugpanel/PanelOptions.h"

namespace platform::debugpanel {

class DebugPanel {
 public:
  // The options shown from now on (owned elsewhere, outliving the panel or unregistered).
  void Register(PanelOptions& options) { options_ = &options; }
  void Unregister(const PanelOptions& options) {
    if (options_ == &options) options_ = nullptr;
  }
  PanelOptions* options() const { return options_; }

  bool IsOpen() const { return open_; }
  void SetOpen(bool open) { open_ = open; }
  void Toggle() { open_ = !open_; }

  // Before the values of a frame are read.
  void Refresh();
  // The value of a property; none (logged) for an unknown name.
  std::optional<PanelValue> Get(std::string_view property) const;
  // Sets an editable property, a whole number standing for a number and numbers held to the
  // property's limits; false (logged) for an unknown or read-only property or a value of
  // another kind.
  bool Set(std::string_view property, const PanelValue& value);
  // Runs an action; false (logged) for an unknown one.
  bool Run(std::string_view action);

 private:
  PanelOptions* options_ = nullptr;
  bool open_ = false;
};

}  // namespace platform::debugpanel
