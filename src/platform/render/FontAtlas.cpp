/*
 * Bakes two font files into one single-channel texture and lays out UTF-8 text as quads that refer
 * to it. Load packs the glyphs of both faces into the upper part, then draws a solid block and a
 * soft disc into the strip left below. Layout decodes the text, maps each code point to a baked
 * slot and walks a pen along the line. It returns a zero size until a load has succeeded.
 */
#include "platform/render/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"

// Static, so that other libraries baking their own fonts can use stb_truetype too.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace platform::render {
namespace {

// Printable ASCII, Latin-1, and the few symbols the interface uses.
constexpr uint32_t ExtraCodepoints[] = {0x2022, 0x2026, 0x2190, 0x2191, 0x2192, 0x2193, 0x20AC,
                                        0x2605, 0x2713, 0x2715, 0x221E, 0x25B2, 0x25BC};
// The ranges cover 32 to 126 and 160 to 255. With the 13 extras that makes 95 + 96 + 13 = 204
// slots per face.
constexpr int AsciiFirst = 32, AsciiCount = 95, LatinFirst = 160, LatinCount = 96;
constexpr int ExtraCount = static_cast<int>(sizeof(ExtraCodepoints) / sizeof(ExtraCodepoints[0]));
constexpr int GlyphCount = AsciiCount + LatinCount + ExtraCount;
constexpr int PackHeight = FontAtlas::Size - 64;  // the bottom strip holds the solid block and the disc

// Decodes one UTF-8 sequence and moves i past it; i must be inside the string on entry. The bytes
// E2 82 AC give 2, then 0x82, then 0x20AC.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = c & (0x3F >> extra);
  // A continuation byte with no lead byte before it ends up here.
  if (extra == 0) return '?';
  while (extra-- > 0) {
    // The byte that breaks a sequence is not consumed, so the next call decodes it on its own.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace

struct FontAtlas::Face {
  // Slots run ASCII, Latin-1, extras. The pack ranges in Load and the arithmetic in GlyphIndex
  // both rely on this order.
  std::array<stbtt_packedchar, GlyphCount> chars{};
  float ascent = 0, descent = 0, lineGap = 0;  // baked pixels
};

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
  for (Face* f : faces) delete f;
}

bool FontAtlas::LoadDefault() {
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  return Load(dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf");
}

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath) {
  // Stays false until everything is baked, so Layout emits nothing after a failed load.
  loaded_ = false;
  pixels_.assign(static_cast<size_t>(Size) * Size, 0);
  stbtt_pack_context pack;
  // The packer is told the height is PackHeight, which keeps glyphs out of the bottom strip. The
  // row stride is still the full Size, and glyphs are padded by 2 pixels.
  if (!stbtt_PackBegin(&pack, pixels_.data(), Size, PackHeight, Size, 2, nullptr)) {
    core::Log::Error("FontAtlas -> Can't start packing");
    return false;
  }
  bool ok = true;
  const std::string paths[2] = {regularPath, boldPath};
  for (int f = 0; f < 2 && ok; ++f) {
    // Fonts are a few hundred kilobytes; the cap keeps a wrong path from being read whole.
    constexpr std::size_t MaxFontBytes = 32u << 20;
    storage::FileText file = storage::ReadRegularFile(paths[f], MaxFontBytes);
    const std::string text = file.text.value_or(std::string());
    std::vector<unsigned char> data(text.begin(), text.end());
    stbtt_fontinfo info;
    // stb_truetype trusts the offsets in the file; at least the header it reads first must be there.
    if (data.size() < 12 || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
      core::Log::Error("FontAtlas -> Can't read font: " + paths[f] +
                       (file.error.empty() ? "" : " (" + file.error + ")"));
      ok = false;
      break;
    }
    // Frees the face of an earlier load, and only once the new font's header has been accepted.
    delete faces[static_cast<size_t>(f)];
    Face* face = faces[static_cast<size_t>(f)] = new Face();
    int extra[ExtraCount];
    for (int i = 0; i < ExtraCount; ++i) extra[i] = static_cast<int>(ExtraCodepoints[i]);
    stbtt_pack_range ranges[3] = {};
    // The three ranges write to consecutive parts of chars, starting at slots 0, 95 and 191.
    ranges[0] = {BakePixelHeight, AsciiFirst, nullptr, AsciiCount, face->chars.data(), 0, 0};
    ranges[1] = {BakePixelHeight, LatinFirst, nullptr, LatinCount, face->chars.data() + AsciiCount, 0, 0};
    ranges[2] = {BakePixelHeight, 0, extra, ExtraCount, face->chars.data() + AsciiCount + LatinCount, 0, 0};
    if (!stbtt_PackFontRanges(&pack, data.data(), 0, ranges, 3)) {
      // Glyphs the font lacks are left empty; a full atlas is the real failure.
      core::Log::Warning("FontAtlas -> Some glyphs are missing or did not fit: " + paths[f]);
    }
    int ascent, descent, lineGap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Font metrics come in font units, and this factor turns them into baked pixels. Descent is
    // normally negative, which is why heights are computed as ascent minus descent.
    const float scale = stbtt_ScaleForPixelHeight(&info, BakePixelHeight);
    face->ascent = static_cast<float>(ascent) * scale;
    face->descent = static_cast<float>(descent) * scale;
    face->lineGap = static_cast<float>(lineGap) * scale;
  }
  // Reached after a failed font too, so the packer's working memory is released either way.
  stbtt_PackEnd(&pack);
  if (!ok) return false;

  // Solid block and a soft disc in the bottom strip.
  const auto put = [&](int x, int y, uint8_t v) {
    pixels_[static_cast<size_t>(y) * Size + static_cast<size_t>(x)] = v;
  };
  for (int y = PackHeight; y < PackHeight + 8; ++y)
    for (int x = 0; x < 8; ++x) put(x, y, 255);
  // The middle of the 8 by 8 block, so filtering around this point still reads only full texels.
  solidUv_ = glm::vec2(4.f, static_cast<float>(PackHeight) + 4.f) / static_cast<float>(Size);
  // 62 rows starting one below PackHeight leave an empty row above and below the disc in the
  // 64-pixel strip. Starting at column 16 keeps it clear of the block.
  const int discX = 16, discSize = 62;
  for (int y = 0; y < discSize; ++y)
    for (int x = 0; x < discSize; ++x) {
      // Pixel centres are mapped to -1..1 across the disc, so d is 1 at its rim.
      const float dx = (static_cast<float>(x) + 0.5f) / discSize * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / discSize * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Full up to d = 0.6, then falling to 0 at the rim. Squaring softens the edge: d = 0.8 gives
      // 0.5, stored as about 63 of 255.
      const float v = std::clamp((1.f - d) * 2.5f, 0.f, 1.f);
      put(discX + x, PackHeight + 1 + y, static_cast<uint8_t>(v * v * 255.f));
    }
  // Stored as left, top, width and height in texture coordinates, not as two corners.
  discUv_ = {static_cast<float>(discX) / Size, static_cast<float>(PackHeight + 1) / Size,
             static_cast<float>(discSize) / Size, static_cast<float>(discSize) / Size};
  loaded_ = true;
  return true;
}

// 'A' (65) gives slot 33, 0xE9 gives 95 + 233 - 160 = 168, and 0x20AC, the seventh extra, gives
// 197. Anything not baked falls back to the question mark.
int FontAtlas::GlyphIndex(uint32_t cp) const {
  if (cp >= AsciiFirst && cp < AsciiFirst + AsciiCount) return static_cast<int>(cp) - AsciiFirst;
  if (cp >= LatinFirst && cp < LatinFirst + LatinCount) return AsciiCount + static_cast<int>(cp) - LatinFirst;
  for (int i = 0; i < ExtraCount; ++i)
    if (ExtraCodepoints[i] == cp) return AsciiCount + LatinCount + i;
  return '?' - AsciiFirst;
}

float FontAtlas::LineHeight(FontStyle style, float pixelHeight) const {
  const Face* f = faces[static_cast<size_t>(style)];
  // Without a face the requested height itself serves as the line height.
  if (!f) return pixelHeight;
  return (f->ascent - f->descent + f->lineGap) * pixelHeight / BakePixelHeight;
}

glm::vec2 FontAtlas::Layout(FontStyle style, std::string_view text, glm::vec2 topLeft, float pixelHeight,
                            const std::function<void(const GlyphQuad&)>& emit) const {
  const Face* f = faces[static_cast<size_t>(style)];
  if (!f || !loaded_) return {0, 0};
  const float s = pixelHeight / BakePixelHeight;
  const float line = LineHeight(style, pixelHeight);
  float widest = 0;
  int lines = 1;
  // The pen moves in baked pixels, and s scales to the requested height only on output. That is
  // why the line height is divided by s when the baseline moves down.
  float x = 0, baseline = f->ascent;  // in baked pixels, relative to topLeft
  for (size_t i = 0; i < text.size();) {
    const uint32_t cp = NextCodepoint(text, i);
    if (cp == '\n') {
      widest = std::max(widest, x * s);
      x = 0;
      baseline += line / s;
      ++lines;
      continue;
    }
    stbtt_aligned_quad q;
    float y = baseline;
    // Advances x by the glyph's width and fills q. The final 0 turns off snapping to whole pixels,
    // which would be wrong before scaling.
    stbtt_GetPackedQuad(f->chars.data(), Size, Size, GlyphIndex(cp), &x, &y, &q, 0);
    // Glyphs without ink, such as a space, move the pen but emit no quad.
    if (emit && q.x1 > q.x0)
      emit({topLeft + glm::vec2(q.x0, q.y0) * s, topLeft + glm::vec2(q.x1, q.y1) * s, {q.s0, q.t0}, {q.s1, q.t1}});
  }
  widest = std::max(widest, x * s);
  // The last line adds only ascent to descent, without a line gap. Empty text therefore measures
  // zero wide and one line high.
  return {widest, line * static_cast<float>(lines - 1) + (f->ascent - f->descent) * s};
}

glm::vec2 FontAtlas::Measure(FontStyle style, std::string_view text, float pixelHeight) const {
  // Runs the same layout with no callback, so measured and drawn sizes agree.
  return Layout(style, text, {0, 0}, pixelHeight, nullptr);
}

}  // namespace platform::render
