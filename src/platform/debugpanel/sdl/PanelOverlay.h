// The debug panel drawn over the game in a window. The application hands it every SDL event
// before the game's touches (an event it used must not reach them) and calls Draw once a
// frame, after the game has rendered and before the frame is shown. F1 opens and closes the
// panel on a desktop, a three-finger tap on a touch screen. Create gives none in a build
// without the panel.
#pragma once

#include <SDL_events.h>

#include <memory>

namespace platform::render {
class Window;
}

namespace platform::debugpanel {

class DebugPanel;

class PanelOverlay {
 public:
  static constexpr SDL_Keycode ToggleKey = SDLK_F1;

  // Needs the window's GL context current; none when this build has no panel or the overlay
  // cannot start (logged).
  static std::unique_ptr<PanelOverlay> Create(DebugPanel& panel, render::Window& window);
  virtual ~PanelOverlay() = default;

  // True when the event was the panel's (its key, a press on it and what follows that press).
  virtual bool HandleEvent(const SDL_Event& event) = 0;
  // Draws the open panel over the frame; `deltaTime` in real seconds.
  virtual void Draw(float deltaTime) = 0;
};

}  // namespace platform::debugpanel
