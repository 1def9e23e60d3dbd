// Draws a procedural model: a primary MeshPart (the flat fields shape, size, material...)
// plus optional extra parts. Each part holds its own material copy, so run-time tints and
// swaps (an enemy flashing on a hit, a won state's props) affect only this renderer.
// Materials are resolved through the world's MaterialLibrary facility on first use.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPart.h"

namespace platform::render {

class MeshRenderer : public core::Component {
 public:
  // Designer fields.
  MeshPart primary;
  std::vector<MeshPart> parts;

  // Run-time data of one part, read by the renderers.
  struct ResolvedPart {
    Material material;
    glm::mat4 local{1.f};  // part -> object space, the size included
    int meshSlot = 0;
    glm::vec3 halfExtent{0.5f};  // of the unit mesh, for bounds
  };

  void Awake() override { EnsureBuilt(); }
  void Visit(content::FieldVisitor& v) override;

  // Re-reads the designer fields (after changing them in code); run-time tints are lost.
  void Rebuild();
  // Sets the primary shape and rebuilds.
  void SetShape(PrimitiveType type, const glm::vec3& size);
  void AddPart(const MeshPart& part);

  // Colour of every part.
  void SetColor(const glm::vec4& color);
  glm::vec4 GetColor() const { return Parts().front().material.color; }
  void SetPartColor(int index, const glm::vec4& color);
  // Every part takes a copy of the material (by value, or by library name: false and an
  // error when the name is unknown).
  void SetMaterial(const Material& material);
  bool SetMaterial(std::string_view name);
  // Parts whose material name contains `fromName` get `to`; returns how many changed.
  int ReplaceMaterial(std::string_view fromName, const Material& to);
  const Material& material(int index = 0) const { return Parts()[static_cast<size_t>(index)].material; }

  const std::vector<ResolvedPart>& Parts() const;
  int partCount() const { return static_cast<int>(Parts().size()); }
  // World-space box around every part.
  Bounds GetBounds() const;

 private:
  void EnsureBuilt() const {
    if (!built) const_cast<MeshRenderer*>(this)->Rebuild();
  }
  ResolvedPart Resolve(const MeshPart& part) const;

  std::vector<ResolvedPart> resolved;
  bool built = false;
};

}  // namespace platform::render
