#include "platform/render/web/WebDisplay.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform::render {

namespace {

constexpr const char* Canvas = "#canvas";

// The page reads it as Module.gameReport (an object, or the text when it does not parse).
// clang-format off
EM_JS(void, PublishReport, (const char* text, int length), {
  const json = UTF8ToString(text, length);
  try {
    Module["gameReport"] = JSON.parse(json);
  } catch (e) {
    Module["gameReport"] = json;
  }
});
// clang-format on

}  // namespace

std::unique_ptr<Display> Display::Open(const WindowSettings& settings, input::Input& input, std::string& error) {
  auto display = std::make_unique<WebDisplay>(input);
  if (!display->Open(settings)) {
    error = display->lastError();
    return nullptr;
  }
  return display;
}

WebDisplay::WebDisplay(input::Input& input) : input_(input), touches(input, Canvas) {}

WebDisplay::~WebDisplay() {
  emscripten_cancel_main_loop();
  if (context) emscripten_webgl_destroy_context(context);
}

bool WebDisplay::Open(const WindowSettings& settings) {
  settings_ = settings;
  settings_.size = glm::max(settings_.size, glm::ivec2(1));
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  context = emscripten_webgl_create_context(Canvas, &attributes);
  if (context <= 0) {
    context = 0;
    lastError_ = "This browser has no WebGL 2";
    core::Log::Error("WebDisplay -> " + lastError_);
    return false;
  }
  emscripten_webgl_make_context_current(context);
  Resize();
  return true;
}

void WebDisplay::Resize() {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS || cssWidth <= 0 ||
      cssHeight <= 0) {
    cssWidth = settings_.size.x;
    cssHeight = settings_.size.y;
  }
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 0.5, 4.0);
  const glm::ivec2 wanted(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                          std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
  if (wanted != drawable) {
    emscripten_set_canvas_element_size(Canvas, wanted.x, wanted.y);
    drawable = wanted;
  }
  const Rect v = viewport();
  touches.SetViewport(static_cast<float>(drawable.x / cssWidth), {v.x, v.y}, {v.width, v.height});
}

void WebDisplay::PumpEvents() {
  // The browser has already handed over its events; only the canvas's size may have moved.
  Resize();
  const glm::ivec2 screen = viewportSize();
  input_.SetScreenSize(screen.x, screen.y);
}

void WebDisplay::RunFrames(FrameFunction frame, FrameRateFunction) {
  frame_ = std::move(frame);
  lastFrameMs = emscripten_get_now();
  // 0 frames per second: one frame per requestAnimationFrame, at the screen's own rate. The
  // last argument leaves this call by unwinding to the browser, without running the
  // caller's destructors, so the game on main's stack lives on with the page.
  emscripten_set_main_loop_arg(&WebDisplay::OnAnimationFrame, this, 0, 1);
}

void WebDisplay::OnAnimationFrame(void* self) {
  auto* display = static_cast<WebDisplay*>(self);
  const double now = emscripten_get_now();
  // A tab in the background gets no frames: the first one back must not be one long step.
  const float dt = static_cast<float>(std::min((now - display->lastFrameMs) / 1000.0, 0.25));
  display->lastFrameMs = now;
  if (!display->frame_(dt)) emscripten_cancel_main_loop();
}

void WebDisplay::Publish(std::string_view json) { PublishReport(json.data(), static_cast<int>(json.size())); }

}  // namespace platform::render
