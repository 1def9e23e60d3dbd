// Touches on a desktop: the left mouse button acts as finger 0 (press, drag, release) and
// SDL finger events (touch screens, trackpads that report them) act as further fingers.
// The application passes every SDL event to HandleEvent; window coordinates (top-left, y
// down) become Input's screen pixels (bottom-left, y up). Needs SDL headers, not a display.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/input/ITouchSource.h"

namespace platform::input {

class Input;

class DesktopTouchSource : public ITouchSource {
 public:
  // Registers with the input and unregisters when destroyed.
  explicit DesktopTouchSource(Input& input);
  ~DesktopTouchSource() override;
  DesktopTouchSource(const DesktopTouchSource&) = delete;
  DesktopTouchSource& operator=(const DesktopTouchSource&) = delete;

  // Size of the window in SDL window coordinates (may differ from the drawable size on
  // high-density screens). Unset, the window is taken to be as large as Input's screen.
  void SetWindowSize(int width, int height);

  // True when the event was a pointer event this source used.
  bool HandleEvent(const SDL_Event& event);

 private:
  struct Finger {
    SDL_FingerID sdlId;
    int fingerId;
  };
  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromNormalized(float x, float y) const;
  int AllocateFingerId() const;
  Finger* FindFinger(SDL_FingerID id);
  void CancelAll();

  Input& input_;
  glm::ivec2 windowSize{0, 0};
  bool mouseDown = false;
  int mouseFinger = 0;
  glm::vec2 mousePosition{0.f};
  std::vector<Finger> fingers;
};

}  // namespace platform::input
