// The desktop's display: the SDL window with its GL ES 3 context, the mouse as finger 0 and
// SDL's fingers as further touches (`input/sdl/DesktopTouchSource`), and a frame loop that
// sleeps to the frame rate the game asks for.
#pragma once

#include <memory>

#include "platform/input/sdl/DesktopTouchSource.h"
#include "platform/render/Display.h"
#include "platform/render/sdl/Window.h"

namespace platform::render {

class DesktopDisplay : public Display {
 public:
  explicit DesktopDisplay(input::Input& input);
  ~DesktopDisplay() override;

  bool Open(const WindowSettings& settings);
  const std::string& lastError() const { return window_.lastError(); }

  bool isOpen() const override { return window_.isOpen(); }
  glm::ivec2 drawableSize() const override { return window_.drawableSize(); }
  Rect viewport() const override { return window_.viewport(); }
  void SwapBuffers() override { window_.SwapBuffers(); }
  void PumpEvents() override;
  bool quitRequested() const override { return window_.quitRequested(); }
  void RunFrames(FrameFunction frame, FrameRateFunction frameRate) override;
  Window* window() override { return &window_; }

 private:
  input::Input& input_;
  Window window_;
  input::DesktopTouchSource touches;
  int listener = 0;
};

}  // namespace platform::render
