// The browser's display: the page's canvas ("#canvas") with a WebGL 2 context (the GL ES 3.0
// calls of GlRenderer run on it unchanged), sized to its CSS box times the device's pixel
// ratio, the page's touches through `input/web/WebTouchSource`, and frames from the
// browser's requestAnimationFrame. The page sees what the game publishes as
// `Module.gameReport`.
#pragma once

#include <emscripten/html5.h>

#include <memory>

#include "platform/input/web/WebTouchSource.h"
#include "platform/render/Display.h"

namespace platform::render {

class WebDisplay : public Display {
 public:
  explicit WebDisplay(input::Input& input);
  ~WebDisplay() override;

  bool Open(const WindowSettings& settings);
  const std::string& lastError() const { return lastError_; }

  bool isOpen() const override { return context != 0; }
  glm::ivec2 drawableSize() const override { return drawable; }
  Rect viewport() const override { return FitViewport(drawable, settings_.size); }
  // The browser shows the frame when the animation frame callback returns.
  void SwapBuffers() override {}
  bool mayWaitForDriver() const override { return false; }
  void PumpEvents() override;
  bool quitRequested() const override { return false; }
  void RunFrames(FrameFunction frame, FrameRateFunction frameRate) override;
  void Publish(std::string_view json) override;

 private:
  static void OnAnimationFrame(void* self);
  // Matches the canvas's pixels to its CSS size times the pixel ratio.
  void Resize();

  input::Input& input_;
  input::WebTouchSource touches;
  WindowSettings settings_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  glm::ivec2 drawable{1, 1};
  FrameFunction frame_;
  double lastFrameMs = 0;
  std::string lastError_;
};

}  // namespace platform::render
