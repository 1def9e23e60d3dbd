#include "platform/debugpanel/display/DisplayPanel.h"

namespace platform::debugpanel {

// The browser build carries no panel: a phone's page is what players get.
std::unique_ptr<DisplayPanel> DisplayPanel::Attach(DebugPanel&, render::Display&) { return nullptr; }

}  // namespace platform::debugpanel
