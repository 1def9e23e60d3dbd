// The screen the game is drawn on and touched through: a GL ES 3 surface, the pointer input
// that arrives with it, and the frame loop that the platform drives. The build chooses the
// one backend: an SDL window with mouse and fingers on desktop (`sdl/DesktopDisplay`), the
// page's canvas with WebGL 2 and the browser's touch events in the browser
// (`web/WebDisplay`). Headless runs have none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Surface.h"
#include "platform/render/WindowSettings.h"

namespace platform::input {
class Input;
}

namespace platform::render {

class Window;

class Display : public Surface {
 public:
  // Called once per frame with the real seconds since the last one; false ends the loop.
  using FrameFunction = std::function<bool(float deltaTime)>;
  // The frame rate the game asks for now (0: as fast as the display shows frames).
  using FrameRateFunction = std::function<int()>;

  // Opens the display and feeds its touches to `input` (which must outlive it); null, with
  // the reason in `error` and in the log, when it cannot.
  static std::unique_ptr<Display> Open(const WindowSettings& settings, input::Input& input, std::string& error);

  // Reads what happened since the last frame (touches reach the input) and keeps the
  // input's screen size to the viewport.
  virtual void PumpEvents() = 0;
  // The player closed the window.
  virtual bool quitRequested() const = 0;
  // Runs `frame` until it returns false. The desktop loops here and returns at the end; the
  // browser draws from its own animation frames, so there this returns never (the page and
  // everything on the caller's stack stay alive).
  virtual void RunFrames(FrameFunction frame, FrameRateFunction frameRate) = 0;
  // A small JSON text the page can read (for tests and tools); desktops have no page.
  virtual void Publish(std::string_view json) {}
  // The desktop window (tests drive it with SDL events); null in the browser.
  virtual Window* window() { return nullptr; }
};

}  // namespace platform::render
