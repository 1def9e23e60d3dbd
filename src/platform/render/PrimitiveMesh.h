// CPU geometry of the procedural primitives (positions, normals, 16-bit indices), built once
// per mesh slot and uploaded by the GL renderer. Triangles wind counter-clockwise around
// their outward normal (cross(b - a, c - a) points out).
//
// A slot is one unit mesh: the six shapes, plus capsules bucketed by height / diameter,
// because a capsule's round ends must not stretch with its height.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/render/PrimitiveType.h"

namespace platform::render {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;

  static constexpr int CapsuleBuckets = 29;  // height / diameter 1.0, 1.25, ... 8.0
  static constexpr int SlotCount = PrimitiveTypeCount + CapsuleBuckets;

  // The slot for a part of that shape and size, and the scale that maps the slot's unit
  // mesh onto the size.
  static int SlotFor(PrimitiveType type, const glm::vec3& size, glm::vec3* scale);
  // coarse: the low-detail version drawn into the shadow map.
  static PrimitiveMesh Build(int slot, bool coarse = false);
  static PrimitiveMesh Build(PrimitiveType type) { return Build(static_cast<int>(type)); }
  // The radius of the sphere about the origin that holds the slot's unit mesh (for culling;
  // it builds the mesh, so callers keep the answer).
  static float BoundingRadius(int slot);
};

}  // namespace platform::render
