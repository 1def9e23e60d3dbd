// What GlRenderer draws into: a drawable with a current GL ES 3 context, and the game's
// portrait area inside it. The desktop window and the browser's canvas both are one.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Rect.h"

namespace platform::render {

class Surface {
 public:
  virtual ~Surface() = default;
  // The GL context exists and is current.
  virtual bool isOpen() const = 0;
  // Size of the GL drawable in pixels (can exceed the window size on high-DPI screens).
  virtual glm::ivec2 drawableSize() const = 0;
  // The game's area inside the drawable, in drawable pixels, origin top-left.
  virtual Rect viewport() const = 0;
  glm::ivec2 viewportSize() const;
  virtual void SwapBuffers() = 0;
  // Whether the program may block on the driver until it has drawn a frame (WebGL forbids
  // waiting on a fence; the browser paces the frames itself).
  virtual bool mayWaitForDriver() const { return true; }

  // The largest rectangle of `wanted`'s aspect that fits `drawable`, centred: the bars
  // around it keep the portrait layout on any screen.
  static Rect FitViewport(glm::ivec2 drawable, glm::ivec2 wanted);
};

}  // namespace platform::render
