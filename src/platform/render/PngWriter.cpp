/*
 * Checks the pixel buffer against the stated size, turns the rows over if asked, and passes the
 * result to stb_image_write.
 */
#include "platform/render/PngWriter.h"

#include <cstring>

#include "platform/core/Log.h"

// Static, so that another library may carry its own copy of stb_image_write.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform::render {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, bool bottomUp) {
  const size_t stride = static_cast<size_t>(width) * 4;
  // The signs are tested first, because a negative width has already wrapped to a huge stride.
  if (width <= 0 || height <= 0 || rgba.size() < stride * static_cast<size_t>(height)) {
    core::Log::Error("PngWriter -> Bad image size for: " + path);
    return false;
  }
  std::vector<uint8_t> flipped;
  const uint8_t* data = rgba.data();
  if (bottomUp) {
    flipped.resize(stride * static_cast<size_t>(height));
    // Row y comes from row height - 1 - y: with 3 rows, the top one is copied from row 2.
    for (int y = 0; y < height; ++y)
      std::memcpy(flipped.data() + stride * static_cast<size_t>(y),
                  rgba.data() + stride * static_cast<size_t>(height - 1 - y), stride);
    // The flipped buffer is declared outside this block so that it outlives the write.
    data = flipped.data();
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, data, static_cast<int>(stride))) {
    core::Log::Error("PngWriter -> Can't write: " + path);
    return false;
  }
  return true;
}

}  // namespace platform::render
