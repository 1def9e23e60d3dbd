/*
 * Turns the designer's parts into resolved parts, each with its own material copy, a mesh slot and
 * a matrix. Rebuild makes the whole resolved list from the fields; readers and tint calls go
 * through EnsureBuilt, which rebuilds when the list is not yet made or loading has marked it
 * stale. Tints and swaps touch just the resolved copies, so the next rebuild drops them.
 */
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/PrimitiveMesh.h"

namespace platform::render {

void MeshPart::Visit(content::FieldVisitor& v) {
  // "shape", not "type": in content the component's own "type" key names the component.
  v.Field("shape", type);
  v.Field("size", size);
  v.Field("offset", offset);
  v.Field("rotation", rotation);
  v.Field("material", material);
  v.Field("color", color);
}

void MeshRenderer::Visit(content::FieldVisitor& v) {
  // The primary part's fields sit flat on the component, so a one-shape model reads simply.
  primary.Visit(v);
  v.Field("parts", parts);
  // Loading only marks the resolved list stale, because Resolve needs the world's material
  // library; the next access rebuilds it.
  if (v.IsLoading()) built = false;
}

// A material that can't be found still gives a drawable part: the default colour under the
// requested name, so ReplaceMaterial can match it later.
MeshRenderer::ResolvedPart MeshRenderer::Resolve(const MeshPart& part) const {
  ResolvedPart out;
  if (!part.material.empty()) {
    const MaterialLibrary* library = gameObject().world().Facility<MaterialLibrary>();
    const Material* found = library ? library->Find(part.material) : nullptr;
    if (found) {
      out.material = *found;
    } else {
      if (!library) core::Log::Error("MeshRenderer -> No material library for material: " + part.material);
      out.material.name = part.material;
    }
  }
  // Applied after the look-up, so the part's own colour wins over the library's and also tints a
  // fallback material.
  if (part.color.a > 0.f) out.material.color = part.color;
  glm::vec3 scale;
  out.meshSlot = PrimitiveMesh::SlotFor(part.type, part.size, &scale);
  out.halfExtent = glm::vec3(0.5f, part.type == PrimitiveType::Plane ? 0.f : 0.5f, 0.5f);
  // A capsule's unit mesh is taller than 1, and dividing the wanted height by the scale gives its
  // height back. Size (1, 2, 1) has scale.y 1, so the half height is 1; the guard avoids dividing
  // by a zero height.
  if (part.type == PrimitiveType::Capsule && scale.y > 1e-6f) out.halfExtent.y = 0.5f * part.size.y / scale.y;
  // Read right to left: size first, then rotation, then offset. Scaling after the rotation would
  // skew the part.
  out.local = glm::translate(glm::mat4(1.f), part.offset) * glm::mat4_cast(core::EulerToQuat(part.rotation)) *
              glm::scale(glm::mat4(1.f), scale);
  return out;
}

namespace {
// A shape number that names no primitive would index past the mesh slots: drawn as a box.
void RepairShape(MeshPart& part, const core::GameObject& object, const std::string& field) {
  const int shape = static_cast<int>(part.type);
  if (shape >= 0 && shape < PrimitiveTypeCount) return;
  core::Log::Error("MeshRenderer -> " + object.PathInScene() + ": " + field + ": " + std::to_string(shape) +
                   " is no shape (0 box, 1 sphere, 2 cylinder, 3 capsule, 4 cone, 5 plane); drawn as a box");
  part.type = PrimitiveType::Box;
}
}  // namespace

void MeshRenderer::Rebuild() {
  built = true;
  RepairShape(primary, gameObject(), "shape");
  for (size_t i = 0; i < parts.size(); ++i)
    RepairShape(parts[i], gameObject(), "parts[" + std::to_string(i) + "].shape");
  resolved.clear();
  // The primary is always entry 0 and parts[i] is entry i + 1, the numbering SetPartColor and
  // material() use. It also keeps the list from being empty, which GetColor relies on.
  resolved.push_back(Resolve(primary));
  for (const MeshPart& p : parts) resolved.push_back(Resolve(p));
}

void MeshRenderer::SetShape(PrimitiveType type, const glm::vec3& size) {
  primary.type = type;
  primary.size = size;
  Rebuild();
}

void MeshRenderer::AddPart(const MeshPart& part) {
  parts.push_back(part);
  Rebuild();
}

const std::vector<MeshRenderer::ResolvedPart>& MeshRenderer::Parts() const {
  EnsureBuilt();
  return resolved;
}

void MeshRenderer::SetColor(const glm::vec4& color) {
  EnsureBuilt();
  for (auto& p : resolved) p.material.color = color;
}

void MeshRenderer::SetPartColor(int index, const glm::vec4& color) {
  EnsureBuilt();
  if (index < 0 || index >= partCount()) {
    core::Log::Error("MeshRenderer -> No part with index: " + std::to_string(index));
    return;
  }
  resolved[static_cast<size_t>(index)].material.color = color;
}

void MeshRenderer::SetMaterial(const Material& material) {
  EnsureBuilt();
  for (auto& p : resolved) p.material = material;
}

bool MeshRenderer::SetMaterial(std::string_view name) {
  const MaterialLibrary* library = gameObject().world().Facility<MaterialLibrary>();
  if (!library) {
    core::Log::Error("MeshRenderer -> No material library for material: " + std::string(name));
    return false;
  }
  const Material* found = library->Find(name);
  if (!found) return false;
  SetMaterial(*found);
  return true;
}

// Matches any part of the name, so an empty `fromName` matches every part. A replaced part takes
// the new name too, and later calls match against that.
int MeshRenderer::ReplaceMaterial(std::string_view fromName, const Material& to) {
  EnsureBuilt();
  int changed = 0;
  for (auto& p : resolved)
    if (p.material.name.find(fromName) != std::string::npos) {
      p.material = to;
      ++changed;
    }
  return changed;
}

// Moves the eight corners of each part's box to world space and takes their extremes, so the box
// can be looser than a rotated or round shape. Corners spanning x 2 to 4 give centre 3 and size 2.
Bounds MeshRenderer::GetBounds() const {
  const glm::mat4& world = gameObject().transform().localToWorldMatrix();
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const auto& p : Parts()) {
    const glm::mat4 m = world * p.local;
    for (int i = 0; i < 8; ++i) {
      // The three low bits of i pick the signs of x, y and z: i = 5 gives (+, -, +).
      const glm::vec3 corner = p.halfExtent * glm::vec3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
      const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.f));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace platform::render
