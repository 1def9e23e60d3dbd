/*
 * Feeds browser touches and the left mouse button into Input as fingers. The html5 callbacks
 * unpack each event and pass it to the source, which maps the browser's identifier to a small
 * finger id, converts the point with ToScreen and pushes a raw finger event. Mouse and touches
 * draw their ids from one pool, so both can be down together. SetViewport has to follow changes of
 * the canvas layout, since each conversion uses the values it stored last.
 */
#include "platform/input/web/WebTouchSource.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "platform/input/Input.h"

namespace platform::input {

namespace {

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
  auto* source = static_cast<WebTouchSource*>(user);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    // The list also holds fingers that are down but had no part in this event; forwarding those on
    // a touchend would lift them too.
    if (!t.isChanged) continue;
    const glm::vec2 css(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        source->TouchStart(t.identifier, css);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        source->TouchMove(t.identifier, css);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        source->TouchEnd(t.identifier, css, false);
        break;
      default:
        source->TouchEnd(t.identifier, css, true);
        break;
    }
  }
  // Prevented even when unused: a touch on the canvas must never scroll or zoom the page.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
  auto* source = static_cast<WebTouchSource*>(user);
  const glm::vec2 css(static_cast<float>(event->targetX), static_cast<float>(event->targetY));
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      return source->MouseDown(event->button, css);
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      return source->MouseMove(css);
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      // A leave event stands for no button, so 0 is passed to get through MouseUp's button check;
      // with no drag under way MouseUp ignores it.
      return source->MouseUp(0, css);
    default:
      return source->MouseUp(event->button, css);
  }
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
  static_cast<WebTouchSource*>(user)->CancelAll();
  return EM_FALSE;
}

}  // namespace

WebTouchSource::WebTouchSource(Input& input, std::string target) : input_(input), target_(std::move(target)) {
  input_.AddSource(*this);
  Register(true);
}

WebTouchSource::~WebTouchSource() {
  Register(false);
  input_.RemoveSource(*this);
}

// Null callbacks remove the handlers. The browser side keeps a raw pointer to this object, which
// is why the destructor calls this with false before anything else.
void WebTouchSource::Register(bool on) {
  const char* t = target_.c_str();
  void* user = on ? this : nullptr;
  const EM_BOOL capture = EM_TRUE;
  emscripten_set_touchstart_callback(t, user, capture, on ? OnTouch : nullptr);
  emscripten_set_touchmove_callback(t, user, capture, on ? OnTouch : nullptr);
  emscripten_set_touchend_callback(t, user, capture, on ? OnTouch : nullptr);
  emscripten_set_touchcancel_callback(t, user, capture, on ? OnTouch : nullptr);
  emscripten_set_mousedown_callback(t, user, capture, on ? OnMouse : nullptr);
  emscripten_set_mousemove_callback(t, user, capture, on ? OnMouse : nullptr);
  emscripten_set_mouseup_callback(t, user, capture, on ? OnMouse : nullptr);
  // The mouse leaving the canvas (the canvas fills the page) ends the drag like a release.
  emscripten_set_mouseleave_callback(t, user, capture, on ? OnMouse : nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, capture, on ? OnBlur : nullptr);
}

void WebTouchSource::SetViewport(float pixelsPerCssPixel, glm::vec2 origin, glm::vec2 size) {
  pixelsPerCss = pixelsPerCssPixel > 0.f ? pixelsPerCssPixel : 1.f;
  viewportOrigin = origin;
  viewportSize = size;
}

glm::vec2 WebTouchSource::ToScreen(glm::vec2 css) const {
  // Until a viewport with a positive size is set, the input's own screen size stands in, which
  // makes the scale 1 and avoids a division by zero.
  const glm::vec2 size = viewportSize.x > 0.f && viewportSize.y > 0.f ? viewportSize : glm::vec2(input_.screenSize());
  const glm::vec2 p = css * pixelsPerCss - viewportOrigin;
  // Input's screen is the viewport in its own pixels, y up.
  const glm::vec2 scale = glm::vec2(input_.screenSize()) / size;
  // Example: 2 pixels per CSS pixel, origin (0, 100), size 720x1280 and a 360x640 screen. CSS
  // (100, 150) becomes (200, 200) in the viewport, then (100, 540) after the flip and the scale of
  // 0.5.
  return {p.x * scale.x, (size.y - p.y) * scale.y};
}

int WebTouchSource::AllocateFingerId() const {
  // The lowest free id, so that a lone finger is finger 0 as the game expects.
  for (int id = 0;; ++id) {
    // With the mouse holding 0, a first touch gets 1; once the mouse is up, 0 is free for the next
    // finger.
    const bool used = (mouseDown && id == mouseFinger) ||
                      std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.fingerId == id; });
    if (!used) return id;
  }
}

WebTouchSource::Finger* WebTouchSource::FindFinger(long identifier) {
  for (auto& f : fingers)
    if (f.identifier == identifier) return &f;
  return nullptr;
}

bool WebTouchSource::TouchStart(long identifier, glm::vec2 css) {
  // A repeated start for a known identifier counts as used but sends no second FingerDown.
  if (FindFinger(identifier)) return true;
  const int id = AllocateFingerId();
  fingers.push_back({identifier, id});
  input_.FingerDown(id, ToScreen(css));
  return true;
}

bool WebTouchSource::TouchMove(long identifier, glm::vec2 css) {
  Finger* f = FindFinger(identifier);
  if (!f) return false;
  input_.FingerMove(f->fingerId, ToScreen(css));
  return true;
}

bool WebTouchSource::TouchEnd(long identifier, glm::vec2 css, bool canceled) {
  Finger* f = FindFinger(identifier);
  if (!f) return false;
  if (canceled)
    input_.FingerCancel(f->fingerId);
  else
    input_.FingerUp(f->fingerId, ToScreen(css));
  // Erased last because f points into the vector; its offset from data() gives the index.
  fingers.erase(fingers.begin() + (f - fingers.data()));
  return true;
}

bool WebTouchSource::MouseDown(int button, glm::vec2 css) {
  if (button != 0) return false;
  if (mouseDown) return true;
  // Allocated while mouseDown is still false, or the id left from the previous press would count
  // as taken.
  mouseFinger = AllocateFingerId();
  mouseDown = true;
  input_.FingerDown(mouseFinger, ToScreen(css));
  return true;
}

bool WebTouchSource::MouseMove(glm::vec2 css) {
  if (!mouseDown) return false;
  input_.FingerMove(mouseFinger, ToScreen(css));
  return true;
}

bool WebTouchSource::MouseUp(int button, glm::vec2 css) {
  if (button != 0 || !mouseDown) return false;
  mouseDown = false;
  input_.FingerUp(mouseFinger, ToScreen(css));
  return true;
}

// Forgets the fingers as well as cancelling them, so a late move or release finds no match and is
// ignored, and their ids are free again.
void WebTouchSource::CancelAll() {
  if (mouseDown) input_.FingerCancel(mouseFinger);
  mouseDown = false;
  for (auto& f : fingers) input_.FingerCancel(f.fingerId);
  fingers.clear();
}

}  // namespace platform::input
