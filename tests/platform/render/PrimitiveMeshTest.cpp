#include <gtest/gtest.h>

#include "platform/render/PrimitiveMesh.h"

using namespace platform::render;

// Culling and lighting both rely on the winding and the normals agreeing.
TEST(PrimitiveMesh, EverySlotWindsAroundItsNormals) {
  for (int slot = 0; slot < PrimitiveMesh::SlotCount * 2; ++slot) {
    const PrimitiveMesh m = PrimitiveMesh::Build(slot % PrimitiveMesh::SlotCount, slot >= PrimitiveMesh::SlotCount);
    ASSERT_FALSE(m.indices.empty()) << "slot " << slot;
    ASSERT_EQ(m.indices.size() % 3, 0u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-4) << "slot " << slot;
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const auto& a = m.vertices[m.indices[i]];
      const auto& b = m.vertices[m.indices[i + 1]];
      const auto& c = m.vertices[m.indices[i + 2]];
      const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0) << "slot " << slot << " triangle " << i / 3;
    }
    // Unit width, centred (the plane is flat in y = 0); coarse rounds may fall a bit short in z.
    EXPECT_NEAR(hi.x - lo.x, 1, 1e-4) << "slot " << slot;
    EXPECT_LE(hi.z - lo.z, 1 + 1e-4) << "slot " << slot;
    EXPECT_GT(hi.z - lo.z, 0.85) << "slot " << slot;
    EXPECT_NEAR(hi.y + lo.y, 0, 1e-4) << "slot " << slot;
  }
}

TEST(PrimitiveMesh, CapsuleSlotsKeepRoundEnds) {
  for (glm::vec3 size : {glm::vec3(1, 2, 1), glm::vec3(0.5f, 2.f, 0.5f), glm::vec3(2, 2, 2), glm::vec3(1, 40, 1)}) {
    glm::vec3 scale;
    const int slot = PrimitiveMesh::SlotFor(PrimitiveType::Capsule, size, &scale);
    const PrimitiveMesh m = PrimitiveMesh::Build(slot);
    float top = -1e9f;
    for (const auto& v : m.vertices) top = std::max(top, v.position.y);
    // The unit mesh scaled by `scale` is as tall as asked, except beyond the largest bucket.
    EXPECT_NEAR(top * 2 * scale.y, size.y, 1e-4);
    // The ends stay round (almost uniform scale) up to the tallest bucket.
    if (size.y / size.x <= 8) {
      EXPECT_NEAR(scale.y / scale.x, 1, 0.15) << size.y / size.x;
    }
  }
  glm::vec3 scale;
  EXPECT_EQ(PrimitiveMesh::SlotFor(PrimitiveType::Box, {2, 3, 4}, &scale), static_cast<int>(PrimitiveType::Box));
  EXPECT_EQ(scale, glm::vec3(2, 3, 4));
}
