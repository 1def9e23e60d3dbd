/*
 * Generates the vertices and indices of unit-sized shapes, and picks which mesh and scale give a
 * part its requested size. SlotFor turns a type and size into a slot and a scale, and Build turns
 * that slot back into geometry. Round shapes are lists of rings passed to Revolve, with Cap
 * closing flat ends, while boxes and planes use Quad. Every triangle ends in Tri, which settles
 * its winding. Nothing is cached here, so each Build call generates the mesh anew.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

constexpr float Pi = 3.14159265358979f;

// Level of detail: around the axis, and rings per half sphere. The software renderer's
// vertex work dominates a crowded frame, so the shapes stay low-poly; the shadow pass uses
// coarser ones still.
struct Detail {
  int segments, halfRings;
};
// A fine sphere has 7 rings of 11 vertices and 100 triangles; a coarse one has 5 rings of 7 and 36
// triangles.
constexpr Detail Fine{10, 3}, Coarse{6, 2};

struct Builder {
  PrimitiveMesh mesh;
  int segments;

  // Indices are 16-bit, so a mesh can address at most 65536 vertices. The fine capsule uses 88,
  // which matters if the detail is raised a lot.
  uint16_t Add(const glm::vec3& p, const glm::vec3& n) {
    mesh.vertices.push_back({p, n});
    return static_cast<uint16_t>(mesh.vertices.size() - 1);
  }
  // Adds the triangle so that it winds counter-clockwise around `outward`.
  void Tri(uint16_t a, uint16_t b, uint16_t c, const glm::vec3& outward) {
    const auto& v = mesh.vertices;
    const glm::vec3 n = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Only the sign counts, so `outward` may be a rough direction of any length.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  // Corners must follow the outline, in either direction, because the split runs along the
  // diagonal a-c.
  void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d, const glm::vec3& outward) {
    Tri(a, b, c, outward);
    Tri(a, c, d, outward);
  }
  // A flat disc at height y, facing up (+1) or down (-1).
  void Cap(float y, float radius, float facing) {
    const glm::vec3 n(0, facing, 0);
    // The disc gets its own rim vertices instead of sharing the side's, since the two need
    // different normals for a hard edge.
    const uint16_t centre = Add({0, y, 0}, n);
    const uint16_t first = static_cast<uint16_t>(mesh.vertices.size());
    for (int i = 0; i < segments; ++i) {
      const float a = 2 * Pi * static_cast<float>(i) / segments;
      Add({std::cos(a) * radius, y, std::sin(a) * radius}, n);
    }
    for (int i = 0; i < segments; ++i)
      Tri(centre, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + (i + 1) % segments), n);
  }
  // Rings of a surface of revolution: each ring is (height, radius, normal's y and radial parts).
  struct Ring {
    // ny and nr need not form a unit vector, because Revolve normalizes them, but they must not
    // both be zero.
    float y, radius, ny, nr;
  };
  void Revolve(const std::vector<Ring>& rings) {
    const uint16_t base = static_cast<uint16_t>(mesh.vertices.size());
    for (const Ring& r : rings)
      for (int i = 0; i <= segments; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / segments;
        const glm::vec3 radial(std::cos(a), 0, std::sin(a));
        Add(radial * r.radius + glm::vec3(0, r.y, 0), glm::normalize(radial * r.nr + glm::vec3(0, r.ny, 0)));
      }
    // Each ring stores its first position again at the end, so seg + 1 stays valid without
    // wrapping. With 10 segments the stride is 11.
    const int stride = segments + 1;
    for (size_t k = 0; k + 1 < rings.size(); ++k)
      for (int i = 0; i < segments; ++i) {
        const auto at = [&](size_t ring, int seg) { return static_cast<uint16_t>(base + ring * stride + seg); };
        const uint16_t a = at(k, i), b = at(k, i + 1), c = at(k + 1, i + 1), d = at(k + 1, i);
        const glm::vec3 mid = (mesh.vertices[a].normal + mesh.vertices[c].normal);
        // Degenerate triangles at the poles are skipped.
        if (rings[k].radius > 1e-5f) Tri(a, b, c, mid);
        // Corners a and b lie on ring k, c and d on ring k + 1. A zero radius merges one of these
        // pairs, emptying just the triangle that uses both.
        if (rings[k + 1].radius > 1e-5f) Tri(a, c, d, mid);
      }
  }
};

// Uses 24 vertices, four per face, so that each face keeps a flat normal.
PrimitiveMesh Box() {
  Builder b{{}, 4};
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.f, 1.f}) {
      glm::vec3 n(0);
      n[axis] = s;
      // u must not be parallel to n, or the cross product below would be zero; the y faces
      // therefore take x.
      const glm::vec3 u = axis == 1 ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
      const glm::vec3 w = glm::cross(n, u);
      const glm::vec3 c = n * 0.5f;
      const uint16_t v0 = b.Add(c - u * 0.5f - w * 0.5f, n), v1 = b.Add(c + u * 0.5f - w * 0.5f, n);
      const uint16_t v2 = b.Add(c + u * 0.5f + w * 0.5f, n), v3 = b.Add(c - u * 0.5f + w * 0.5f, n);
      b.Quad(v0, v1, v2, v3, n);
    }
  return std::move(b.mesh);
}

PrimitiveMesh Sphere(Detail detail) {
  Builder b{{}, detail.segments};
  std::vector<Builder::Ring> rings;
  const int stacks = detail.halfRings * 2;
  for (int k = 0; k <= stacks; ++k) {
    const float phi = Pi * static_cast<float>(k) / stacks;  // 0 at the bottom pole
    const float y = -std::cos(phi) * 0.5f, r = std::sin(phi) * 0.5f;
    // Positions lie on a sphere of radius 0.5, so doubling them gives the unit normal.
    rings.push_back({y, r, y * 2, r * 2});
  }
  b.Revolve(rings);
  return std::move(b.mesh);
}

PrimitiveMesh Cylinder(Detail detail) {
  Builder b{{}, detail.segments};
  b.Revolve({{-0.5f, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}});
  b.Cap(0.5f, 0.5f, 1);
  b.Cap(-0.5f, 0.5f, -1);
  return std::move(b.mesh);
}

PrimitiveMesh Cone(Detail detail) {
  Builder b{{}, detail.segments};
  // The slant normal of a cone of radius 0.5 and height 1.
  const float ny = 0.5f, nr = 1.f;
  // The tip is a ring of radius 0 rather than one shared vertex, so each segment keeps its own
  // slant normal there.
  b.Revolve({{-0.5f, 0.5f, ny, nr}, {0.5f, 0.f, ny, nr}});
  b.Cap(-0.5f, 0.5f, -1);
  return std::move(b.mesh);
}

// height is the full height in units of the width, round ends included. At 2, straight is 0.5 and
// the poles lie at -1 and 1; at 1 or less the shape is a sphere. The equator appears twice, and
// the band Revolve puts between the two rings is the straight wall.
PrimitiveMesh Capsule(float height, Detail detail) {
  Builder b{{}, detail.segments};
  std::vector<Builder::Ring> rings;
  const int half = detail.halfRings;
  const float straight = std::max(0.f, height - 1.f) * 0.5f;
  for (int k = 0; k <= half; ++k) {  // bottom cap, from the pole up to the equator
    const float phi = 0.5f * Pi * static_cast<float>(k) / half;
    rings.push_back({-straight - std::cos(phi) * 0.5f, std::sin(phi) * 0.5f, -std::cos(phi), std::sin(phi)});
  }
  for (int k = 0; k <= half; ++k) {  // top cap, from the equator up to the pole
    const float phi = 0.5f * Pi * static_cast<float>(k) / half;
    rings.push_back({straight + std::sin(phi) * 0.5f, std::cos(phi) * 0.5f, std::sin(phi), std::cos(phi)});
  }
  b.Revolve(rings);
  return std::move(b.mesh);
}

PrimitiveMesh Plane() {
  Builder b{{}, 4};
  const glm::vec3 n(0, 1, 0);
  const uint16_t v0 = b.Add({-0.5f, 0, -0.5f}, n), v1 = b.Add({0.5f, 0, -0.5f}, n);
  const uint16_t v2 = b.Add({0.5f, 0, 0.5f}, n), v3 = b.Add({-0.5f, 0, 0.5f}, n);
  b.Quad(v0, v1, v2, v3, n);
  return std::move(b.mesh);
}

}  // namespace

// Other shapes can simply be stretched, but stretching a capsule would distort its round ends, so
// capsules choose among meshes of different proportions. The ratio is clamped to 1 to 8 in steps
// of 0.25, giving buckets 0 to 28. Size (0.5, 1.3, 0.5) has ratio 2.6, bucket 6 and bucketRatio
// 2.5, so scale.y is 0.52: the height is exact and the ends are nearly round.
int PrimitiveMesh::SlotFor(PrimitiveType type, const glm::vec3& size, glm::vec3* scale) {
  if (type != PrimitiveType::Capsule) {
    if (scale) *scale = size;
    return static_cast<int>(type);
  }
  const float diameter = std::max(size.x, 1e-4f);
  const float ratio = std::clamp(size.y / diameter, 1.f, 8.f);
  const int bucket = static_cast<int>(std::lround((ratio - 1.f) * 4.f));
  const float bucketRatio = 1.f + static_cast<float>(bucket) * 0.25f;
  // The unit capsule of the bucket is 1 wide and bucketRatio tall.
  if (scale) *scale = glm::vec3(size.x, size.y / bucketRatio, size.z);
  return PrimitiveTypeCount + bucket;
}

// Measures the unscaled mesh from its origin, about 0.866 for the box. It builds the whole mesh to
// do so, so avoid calling it per part per frame.
float PrimitiveMesh::BoundingRadius(int slot) {
  float radius = 0.f;
  for (const MeshVertex& v : Build(slot).vertices) radius = std::max(radius, glm::length(v.position));
  return radius;
}

PrimitiveMesh PrimitiveMesh::Build(int slot, bool coarse) {
  const Detail d = coarse ? Coarse : Fine;
  // Must mirror the bucket formula in SlotFor: bucket 6 gives 1 + 6 * 0.25 = 2.5.
  if (slot >= PrimitiveTypeCount) return Capsule(1.f + static_cast<float>(slot - PrimitiveTypeCount) * 0.25f, d);
  switch (static_cast<PrimitiveType>(slot)) {
    case PrimitiveType::Box:
      return Box();
    case PrimitiveType::Sphere:
      return Sphere(d);
    case PrimitiveType::Cylinder:
      return Cylinder(d);
    case PrimitiveType::Capsule:
      return Capsule(2.f, d);
    case PrimitiveType::Cone:
      return Cone(d);
    case PrimitiveType::Plane:
      return Plane();
  }
  // Reached by slots that match no enumerator, such as a negative one.
  return Box();
}

}  // namespace platform::render
