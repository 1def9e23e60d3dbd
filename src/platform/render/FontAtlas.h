// The game's two fonts (DejaVu Sans regular and bold) baked by stb_truetype into one
// single-channel atlas, plus a solid block for rectangles and a soft disc for particles,
// so that all 2D and world-space overlay drawing uses one texture. CPU only: the GL
// renderer uploads pixels(); headless runs still measure text with it.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Rect.h"

namespace platform::render {

enum class FontStyle { Regular = 0, Bold = 1 };

// One glyph to draw: a screen rectangle and its atlas coordinates (0..1).
struct GlyphQuad {
  glm::vec2 p0, p1;
  glm::vec2 uv0, uv1;
};

class FontAtlas {
 public:
  static constexpr int Size = 1024;
  static constexpr float BakePixelHeight = 48.f;

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Bakes the fonts; false, with an error in the log, when a file is missing or broken.
  bool Load(const std::string& regularPath, const std::string& boldPath);
  // The DejaVu fonts of the system (Debian's fonts-dejavu-core).
  bool LoadDefault();
  bool loaded() const { return loaded_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Atlas coordinates of a fully covered spot (solid rectangles) and of the soft disc.
  glm::vec2 solidUv() const { return solidUv_; }
  Rect discUv() const { return discUv_; }

  // Lays out UTF-8 text with its top-left corner at `topLeft`, `pixelHeight` from ascent to
  // descent of a line; '\n' starts a new line. Returns the size of the text block.
  glm::vec2 Layout(FontStyle style, std::string_view text, glm::vec2 topLeft, float pixelHeight,
                   const std::function<void(const GlyphQuad&)>& emit) const;
  glm::vec2 Measure(FontStyle style, std::string_view text, float pixelHeight) const;
  float LineHeight(FontStyle style, float pixelHeight) const;

 private:
  struct Face;
  int GlyphIndex(uint32_t codepoint) const;

  std::vector<uint8_t> pixels_;
  std::array<Face*, 2> faces{};
  glm::vec2 solidUv_{0.f};
  Rect discUv_;
  bool loaded_ = false;
};

}  // namespace platform::render
