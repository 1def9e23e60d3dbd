// Writes RGBA pixels to a PNG file (stb_image_write), for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::render {

class PngWriter {
 public:
  // rgba holds width * height * 4 bytes, the first row at the top unless bottomUp (GL order).
  // False, with an error in the log, when the file cannot be written.
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, bool bottomUp);
};

}  // namespace platform::render
