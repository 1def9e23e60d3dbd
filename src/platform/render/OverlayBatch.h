// Textured, coloured triangles collected during a frame and drawn in one call: the
// screen-space layer (pixels, top-left origin) and the world-space layer (world-space
// interface, particles, trails). Colours are stored premultiplied, with an additive share
// that keeps the colour but drops the alpha, so glowing and normal sprites share one pass.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform::render {

struct OverlayVertex {
  glm::vec3 position;
  glm::vec2 uv;
  uint32_t color;  // RGBA8, premultiplied
};

class OverlayBatch {
 public:
  // additive 0: normal alpha blending; 1: pure additive light.
  static uint32_t PackColor(const glm::vec4& color, float additive = 0.f);

  // Corners in order around the quad; uv0 belongs to a, uv1 to c.
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, glm::vec2 uv0,
               glm::vec2 uv1, uint32_t color);
  // A quad whose corners may each have their own colour (trail segments).
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, glm::vec2 uv0,
               glm::vec2 uv1, uint32_t colorAB, uint32_t colorCD);
  void Clear() { vertices_.clear(); }
  bool empty() const { return vertices_.empty(); }
  const std::vector<OverlayVertex>& vertices() const { return vertices_; }

 private:
  std::vector<OverlayVertex> vertices_;  // 6 per quad
};

}  // namespace platform::render
