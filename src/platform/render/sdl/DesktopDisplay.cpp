/*
 * Joins the window, the touch source and the input into one display and paces the frame loop. Open
 * registers a listener that passes window events to the touch source, and PumpEvents then gives
 * both input sides the current viewport size.
 */
#include "platform/render/sdl/DesktopDisplay.h"

#include <chrono>
#include <thread>

#include "platform/input/Input.h"

namespace platform::render {

std::unique_ptr<Display> Display::Open(const WindowSettings& settings, input::Input& input, std::string& error) {
  auto display = std::make_unique<DesktopDisplay>(input);
  if (!display->Open(settings)) {
    error = display->lastError();
    return nullptr;
  }
  return display;
}

DesktopDisplay::DesktopDisplay(input::Input& input) : input_(input), touches(input) {}

DesktopDisplay::~DesktopDisplay() {
  // Listener ids start at 1, so 0 means that Open never got as far as adding one.
  if (listener) window_.RemoveEventListener(listener);
}

bool DesktopDisplay::Open(const WindowSettings& settings) {
  if (!window_.Open(settings)) return false;
  listener = window_.AddEventListener([this](const SDL_Event& e) { touches.HandleEvent(e); });
  return true;
}

void DesktopDisplay::PumpEvents() {
  window_.PumpEvents();
  const glm::ivec2 screen = viewportSize();
  touches.SetWindowSize(screen.x, screen.y);
  input_.SetScreenSize(screen.x, screen.y);
}

void DesktopDisplay::RunFrames(FrameFunction frame, FrameRateFunction frameRate) {
  auto last = std::chrono::steady_clock::now();
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    if (!frame(dt)) return;
    const int fps = frameRate ? frameRate() : 0;
    // Counted from the frame's start, so its own work is part of the wait: at 60 the next frame
    // starts 16666 microseconds after this one, or at once if that has passed.
    if (fps > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
  }
}

}  // namespace platform::render
