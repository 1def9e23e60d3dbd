// What the game asks of its window, whichever backend opens it: the title, the size (also
// the portrait aspect the viewport keeps), whether it may be resized, and vsync.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace platform::render {

struct WindowSettings {
  std::string title = "States Defence";
  glm::ivec2 size{720, 1280};  // also the aspect the viewport keeps
  bool resizable = true;
  bool vsync = true;
};

}  // namespace platform::render
