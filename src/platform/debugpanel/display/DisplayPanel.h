// The debug panel over the frames of the display at hand, the backend chosen by the build: on
// a desktop window the ImGui overlay (`sdl/`), which takes the events meant for it before the
// game's touches see them; none in the browser. The application draws it once a frame, after
// the game and before the frame is shown.
#pragma once

#include <memory>

namespace platform::render {
class Display;
}

namespace platform::debugpanel {

class DebugPanel;

class DisplayPanel {
 public:
  // None when this display or this build has no panel. Must not outlive the display.
  static std::unique_ptr<DisplayPanel> Attach(DebugPanel& panel, render::Display& display);
  virtual ~DisplayPanel() = default;

  // Draws the open panel over the frame; `deltaTime` in real seconds.
  virtual void Draw(float deltaTime) = 0;
};

}  // namespace platform::debugpanel
