// Touches in the browser: the page's touch events (every finger, as on a phone) and the
// mouse as finger 0 (a desktop browser), read through emscripten's html5.h on the canvas.
// Each handled event's default is prevented, so the page neither scrolls nor zooms and the
// browser makes no mouse events out of touches. Canvas CSS pixels become Input's screen
// pixels (bottom-left, y up) through the viewport the display sets.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/input/ITouchSource.h"

namespace platform::input {

class Input;

class WebTouchSource : public ITouchSource {
 public:
  // Registers with the input and with the element's events (a CSS selector: "#canvas");
  // both are removed when it is destroyed.
  WebTouchSource(Input& input, std::string target);
  ~WebTouchSource() override;
  WebTouchSource(const WebTouchSource&) = delete;
  WebTouchSource& operator=(const WebTouchSource&) = delete;

  // Where the game's viewport lies on the canvas: drawable pixels per CSS pixel, and the
  // viewport's origin (top-left) and size in drawable pixels.
  void SetViewport(float pixelsPerCssPixel, glm::vec2 origin, glm::vec2 size);

  // The browser's events, in canvas CSS pixels (top-left, y down); ids are the browser's
  // touch identifiers. True when the event was used. Public so that tests can feed them.
  bool TouchStart(long identifier, glm::vec2 css);
  bool TouchMove(long identifier, glm::vec2 css);
  bool TouchEnd(long identifier, glm::vec2 css, bool canceled);
  bool MouseDown(int button, glm::vec2 css);
  bool MouseMove(glm::vec2 css);
  bool MouseUp(int button, glm::vec2 css);
  // The page lost focus: a held finger would never see its release.
  void CancelAll();

 private:
  struct Finger {
    long identifier;
    int fingerId;
  };
  glm::vec2 ToScreen(glm::vec2 css) const;
  int AllocateFingerId() const;
  Finger* FindFinger(long identifier);
  void Register(bool on);

  Input& input_;
  std::string target_;
  float pixelsPerCss = 1.f;
  glm::vec2 viewportOrigin{0.f};
  glm::vec2 viewportSize{0.f};
  bool mouseDown = false;
  int mouseFinger = 0;
  std::vector<Finger> fingers;
};

}  // namespace platform::input
