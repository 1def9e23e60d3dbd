// The desktop window: SDL2 with an OpenGL ES 3.0 context (with SDL_VIDEODRIVER=offscreen
// the context comes from EGL and Mesa's software renderer, no display needed). The game
// keeps its portrait layout: the viewport is the largest rectangle of the requested aspect
// that fits the window, centred, with bars around it.
//
// PumpEvents hands every SDL event to the listeners. Mouse and finger coordinates are
// rewritten into the viewport first: mouse x/y in viewport pixels, finger x/y as 0..1 of
// the viewport. Mouse and touch do not imitate each other (SDL's synthetic events are off),
// so the input library can treat the mouse as touch 0 and fingers as real touches.
#pragma once

#include <SDL.h>
#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/Surface.h"
#include "platform/render/WindowSettings.h"

namespace platform::render {

class Window : public Surface {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;
  // Sees each event first; an event it answers true for reaches no listener.
  using EventFilter = std::function<bool(const SDL_Event&)>;

  Window() = default;
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and its GL context; false, with the reason in the log, on failure.
  bool Open(const WindowSettings& settings);
  void Close();
  bool isOpen() const override { return window_ != nullptr; }
  // Why the last Open failed.
  const std::string& lastError() const { return lastError_; }

  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);
  void SetEventFilter(EventFilter filter) { filter_ = std::move(filter); }
  // Reads every pending event, dispatches it, and notes quit requests (window closed).
  void PumpEvents();
  void SwapBuffers() override;

  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  glm::ivec2 drawableSize() const override;
  Rect viewport() const override;
  SDL_Window* handle() const { return window_; }

  // "720x1280" -> {720, 1280}; none for anything else.
  static std::optional<glm::ivec2> ParseSize(std::string_view text);

 private:
  void ToViewport(SDL_Event& event) const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  WindowSettings settings_;
  std::vector<std::pair<int, EventListener>> listeners_;
  EventFilter filter_;
  int nextListenerId = 1;
  bool quitRequested_ = false;
  bool ownsVideo = false;
  std::string lastError_;
};

}  // namespace platform::render
