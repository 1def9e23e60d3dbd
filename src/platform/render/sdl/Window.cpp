/*
 * Owns the SDL window, its GL context and a hold on SDL's video subsystem, and hands events on in
 * viewport coordinates. Open builds the three in order and Close undoes them in reverse, also
 * after an Open that failed halfway. PumpEvents notes quit requests, rewrites the coordinates,
 * asks the filter and then calls the listeners. The viewport is computed afresh from the drawable
 * size whenever it is needed, so it follows a resize.
 */
#include "platform/render/sdl/Window.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::render {

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings) {
  Close();
  settings_ = settings;
  settings_.size = glm::max(settings_.size, glm::ivec2(1));
  const auto fail = [&](const std::string& what) {
    // The SDL error is read before Close, whose own SDL calls could replace it.
    lastError_ = what + ": " + SDL_GetError();
    core::Log::Error("Window -> " + lastError_);
    Close();
    return false;
  };
  // Mouse and touch stay apart; the input library maps the mouse to touch 0 itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video init failed");
  // From here on Close must give the subsystem back, also when a later step fails.
  ownsVideo = true;

  // SDL wants the GL attributes set before the window is created, since the window's pixel format
  // depends on them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  glm::ivec2 size = settings_.size;
  // Fit a window larger than the screen, keeping its aspect (not off screen, where the
  // requested size is the size of the screenshots).
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SDL_Rect usable;
  if (driver != "offscreen" && driver != "dummy" && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
      usable.h > 0) {
    // The 1 keeps a small window from growing. With 2000x1000 usable, 720x1280 gets 950 / 1280 =
    // 0.742 and opens as 534x950; settings_.size keeps the requested size for the viewport's
    // aspect.
    const float fit = std::min({1.f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(size.x),
                                0.95f * static_cast<float>(usable.h) / static_cast<float>(size.y)});
    size = glm::max(glm::ivec2(glm::vec2(size) * fit), glm::ivec2(1));
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings_.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ =
      SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window_) return fail("Can't create the window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail("Can't create an OpenGL ES 3.0 context");
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(settings_.vsync ? 1 : 0);
  quitRequested_ = false;
  lastError_.clear();
  return true;
}

void Window::Close() {
  // The context goes before its window and the window before the subsystem. Cleared handles make a
  // second Close do nothing; listeners and the filter stay for a later Open.
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo = false;
}

int Window::AddEventListener(EventListener listener) {
  listeners_.emplace_back(nextListenerId, std::move(listener));
  // Ids are counted up and not reused, so an old id can't remove a newer listener.
  return nextListenerId++;
}

void Window::RemoveEventListener(int id) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Noted before the filter runs, so a filter that swallows the event can't hide a quit.
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
    ToViewport(event);
    if (filter_ && filter_(event)) continue;
    // Goes by index and reads the size each time, because a listener may add or remove entries,
    // which would break iterators into the vector.
    for (size_t i = 0; i < listeners_.size(); ++i) {
      EventListener listener = listeners_[i].second;  // a listener may remove itself
      listener(event);
    }
  }
}

void Window::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::drawableSize() const {
  if (!window_) return settings_.size;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // Never 0, as ToViewport and FitViewport divide by sizes that come from this.
  return {std::max(w, 1), std::max(h, 1)};
}

Rect Window::viewport() const { return FitViewport(drawableSize(), settings_.size); }

void Window::ToViewport(SDL_Event& event) const {
  if (!window_) return;
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const glm::vec2 drawable(drawableSize());
  // Mouse events come in window points, which high-DPI screens map to several pixels: a 360x640
  // window with a 720x1280 drawable has 2 pixels per point.
  const glm::vec2 pixelsPerPoint = drawable / glm::vec2(std::max(ww, 1), std::max(wh, 1));
  const Rect v = viewport();
  const auto toViewportPixels = [&](int x, int y) {
    const glm::vec2 p = glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint - v.min();
    // Floor instead of a plain cast, so that a point just outside the left or top edge, at -0.5,
    // becomes -1 and not pixel 0 inside.
    return glm::ivec2(glm::floor(p));
  };
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const glm::ivec2 p = toViewportPixels(event.motion.x, event.motion.y);
      event.motion.x = p.x;
      event.motion.y = p.y;
      // Movement is only scaled: the viewport's offset cancels out between two positions.
      event.motion.xrel = static_cast<int>(std::lround(static_cast<float>(event.motion.xrel) * pixelsPerPoint.x));
      event.motion.yrel = static_cast<int>(std::lround(static_cast<float>(event.motion.yrel) * pixelsPerPoint.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const glm::ivec2 p = toViewportPixels(event.button.x, event.button.y);
      event.button.x = p.x;
      event.button.y = p.y;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Fingers come as 0..1 of the window.
      const glm::vec2 p =
          (glm::vec2(event.tfinger.x, event.tfinger.y) * drawable - v.min()) / glm::vec2(v.width, v.height);
      // A viewport 720 wide in a 1440 drawable doubles the horizontal movement. Positions there
      // run from 0 at a quarter of the window to 1 at three quarters, and fingers on the bars fall
      // outside 0..1.
      event.tfinger.dx *= drawable.x / v.width;
      event.tfinger.dy *= drawable.y / v.height;
      event.tfinger.x = p.x;
      event.tfinger.y = p.y;
      break;
    }
    default:
      break;
  }
}

std::optional<glm::ivec2> Window::ParseSize(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  int w = 0, h = 0;
  const auto a = std::from_chars(text.data(), text.data() + x, w);
  const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  // Both numbers must use up their whole side, so "720x1280px", "720 x1280" and "x1280" are all
  // refused.
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
    return std::nullopt;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
  return glm::ivec2(w, h);
}

}  // namespace platform::render
