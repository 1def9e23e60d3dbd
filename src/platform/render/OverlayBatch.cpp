/*
 * Packs colours into 32 bits and appends each quad as two triangles to one growing vertex list.
 */
#include "platform/render/OverlayBatch.h"

#include <algorithm>

namespace platform::render {

uint32_t OverlayBatch::PackColor(const glm::vec4& color, float additive) {
  const glm::vec4 c = glm::clamp(color, 0.f, 1.f);
  const float a = c.a;
  const float keep = 1.f - std::clamp(additive, 0.f, 1.f);
  const auto byte = [](float v) { return static_cast<uint32_t>(v * 255.f + 0.5f); };
  // Additive lowers just the stored alpha, after the colour was multiplied by the full one. White
  // at alpha 0.5 with additive 1 packs to 128, 128, 128, 0.
  return byte(c.r * a) | (byte(c.g * a) << 8) | (byte(c.b * a) << 16) | (byte(a * keep) << 24);
}

void OverlayBatch::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                           glm::vec2 uv0, glm::vec2 uv1, uint32_t color) {
  AddQuad(a, b, c, d, uv0, uv1, color, color);
}

void OverlayBatch::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                           glm::vec2 uv0, glm::vec2 uv1, uint32_t colorAB, uint32_t colorCD) {
  const OverlayVertex va{a, uv0, colorAB}, vb{b, {uv1.x, uv0.y}, colorAB};
  const OverlayVertex vc{c, uv1, colorCD}, vd{d, {uv0.x, uv1.y}, colorCD};
  // The triangles a-b-c and a-c-d share the diagonal a-c.
  vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

}  // namespace platform::render
