/*
 * Keeps materials in a plain vector searched from the front, so the first entry with a name wins.
 * Renderers receive copies, never references into the list.
 */
#include "platform/render/MaterialLibrary.h"

#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace platform::render {

void MaterialLibrary::Add(const Material& material) {
  for (auto& m : materials)
    if (m.name == material.name) {
      m = material;
      return;
    }
  materials.push_back(material);
}

bool MaterialLibrary::Contains(std::string_view name) const {
  for (auto& m : materials)
    if (m.name == name) return true;
  return false;
}

// The pointer aims into the vector and dangles once Add makes it grow, so copy the material at
// once and don't keep the pointer.
const Material* MaterialLibrary::Find(std::string_view name) const {
  for (auto& m : materials)
    if (m.name == name) return &m;
  ++missedLookups;
  // The second value of emplace is true only for a newly inserted name, which limits the log to
  // one line per name.
  if (reportedNames.emplace(name).second)
    core::Log::Error("MaterialLibrary -> Can't find material: " + std::string(name));
  return nullptr;
}

int MaterialLibrary::ReplaceInChildren(core::GameObject& root, std::string_view fromName, const Material& to) {
  int changed = 0;
  for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) changed += r->ReplaceMaterial(fromName, to);
  return changed;
}

int MaterialLibrary::ReplaceInChildren(core::GameObject& root, std::string_view fromName,
                                       std::string_view toName) const {
  // An unknown target name changes nothing and returns 0, and Find does the reporting.
  const Material* to = Find(toName);
  return to ? ReplaceInChildren(root, fromName, *to) : 0;
}

void MaterialLibrary::Visit(content::FieldVisitor& v) { v.Field("materials", materials); }

}  // namespace platform::render
