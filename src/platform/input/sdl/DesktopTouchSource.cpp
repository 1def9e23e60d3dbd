/*
 * Translates SDL mouse and finger events into Input's finger events, using small ids of its own in
 * place of SDL's. HandleEvent drives it: a press claims the lowest free id, moves reuse that id,
 * and the lift frees it. The mouse and the touch-screen fingers draw from one range of ids, so
 * they can be held together without clashing. Mouse positions are scaled from window units, finger
 * positions from fractions of the screen, and both have y flipped. The Input must outlive this
 * object.
 */
#include "platform/input/sdl/DesktopTouchSource.h"

#include <SDL_touch.h>

#include <algorithm>

#include "platform/input/Input.h"

namespace platform::input {

DesktopTouchSource::DesktopTouchSource(Input& input) : input_(input) { input_.AddSource(*this); }

DesktopTouchSource::~DesktopTouchSource() { input_.RemoveSource(*this); }

void DesktopTouchSource::SetWindowSize(int width, int height) { windowSize = {width, height}; }

// For a 640x360 window on a 1280x720 screen the scale is 2, so (100, 60) becomes (200, 600): y is
// flipped within the window first, then scaled.
glm::vec2 DesktopTouchSource::FromWindow(float x, float y) const {
  const glm::vec2 screen = glm::vec2(input_.screenSize());
  const glm::vec2 window = windowSize.x > 0 && windowSize.y > 0 ? glm::vec2(windowSize) : screen;
  const glm::vec2 scale = screen / window;
  return {x * scale.x, (window.y - y) * scale.y};
}

glm::vec2 DesktopTouchSource::FromNormalized(float x, float y) const {
  const glm::vec2 screen = glm::vec2(input_.screenSize());
  return {x * screen.x, (1.f - y) * screen.y};
}

int DesktopTouchSource::AllocateFingerId() const {
  // The lowest free id, so that a lone finger on a touch screen is finger 0 like on a phone.
  for (int id = 0;; ++id) {
    // mouseFinger keeps its old value after the button lifts, so it only counts as used while
    // mouseDown is set.
    const bool used = (mouseDown && id == mouseFinger) ||
                      std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.fingerId == id; });
    if (!used) return id;
  }
}

DesktopTouchSource::Finger* DesktopTouchSource::FindFinger(SDL_FingerID id) {
  for (auto& f : fingers)
    if (f.sdlId == id) return &f;
  return nullptr;
}

// Forgets the held fingers as well as cancelling them, so a late move or lift for one of them
// finds no match and is not passed on.
void DesktopTouchSource::CancelAll() {
  if (mouseDown) input_.FingerCancel(mouseFinger);
  mouseDown = false;
  for (auto& f : fingers) input_.FingerCancel(f.fingerId);
  fingers.clear();
}

bool DesktopTouchSource::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also turns touches into mouse events; the finger events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      // A second left press while one is held is consumed but keeps the first press's id and
      // position.
      if (mouseDown) return true;
      // Finger 0 unless a touch-screen finger holds it; then the next free id for this press.
      mouseFinger = AllocateFingerId();
      mousePosition = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      mouseDown = true;
      input_.FingerDown(mouseFinger, mousePosition);
      return true;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is plain hovering and makes no touch.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return false;
      mousePosition = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      input_.FingerMove(mouseFinger, mousePosition);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown) return false;
      mousePosition = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      mouseDown = false;
      input_.FingerUp(mouseFinger, mousePosition);
      return true;
    case SDL_FINGERDOWN: {
      // A repeated down for a known finger must not claim a second id, since only one entry would
      // be removed at the lift.
      if (FindFinger(event.tfinger.fingerId)) return true;
      const int id = AllocateFingerId();
      fingers.push_back({event.tfinger.fingerId, id});
      input_.FingerDown(id, FromNormalized(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERMOTION:
      if (Finger* f = FindFinger(event.tfinger.fingerId)) {
        input_.FingerMove(f->fingerId, FromNormalized(event.tfinger.x, event.tfinger.y));
        return true;
      }
      return false;
    case SDL_FINGERUP:
      if (Finger* f = FindFinger(event.tfinger.fingerId)) {
        // The id is read through f before the erase invalidates it; after that the next press may
        // get the same id.
        input_.FingerUp(f->fingerId, FromNormalized(event.tfinger.x, event.tfinger.y));
        fingers.erase(fingers.begin() + (f - fingers.data()));
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(event.window.data1, event.window.data2);
        return false;  // the application still resizes its drawable and Input's screen
      }
      // A press held while the window loses focus would never see its release.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
      return false;
    default:
      return false;
  }
}

}  // namespace platform::input
