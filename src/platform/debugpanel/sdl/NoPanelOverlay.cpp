// A build without the debug panel: no overlay, nothing of ImGui linked.
#include "platform/debugpanel/sdl/PanelOverlay.h"

namespace platform::debugpanel {

std::unique_ptr<PanelOverlay> PanelOverlay::Create(DebugPanel&, render::Window&) { return nullptr; }

}  // namespace platform::debugpanel
