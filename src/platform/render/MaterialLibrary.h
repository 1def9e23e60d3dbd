// The named materials that content refers to ("StateEnemyGround" -> a colour). The
// application owns one, fills it from content (it is a record with a Visit) or in code, and
// publishes it with world.SetFacility<MaterialLibrary>(&library). It also performs the
// run-time swap of one named material for another on every renderer under an object.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"

namespace platform::core {
class GameObject;
}

namespace platform::render {

class MaterialLibrary {
 public:
  std::vector<Material> materials;

  // Adds or replaces the material of that name.
  void Add(const Material& material);
  // Null when no material has that name: an error in the log the first time a name is
  // missed, and only counted after that (every renderer of a missing material asks).
  const Material* Find(std::string_view name) const;
  // Look-ups of missing names so far, the logged ones included.
  int MissedLookups() const { return missedLookups; }
  bool Contains(std::string_view name) const;

  // Every part of every mesh renderer under root (inactive ones too) whose material name
  // contains `fromName` gets a copy of `to`. Returns how many parts changed.
  static int ReplaceInChildren(core::GameObject& root, std::string_view fromName, const Material& to);
  // The same with the new material looked up by name; 0 and an error when it is unknown.
  int ReplaceInChildren(core::GameObject& root, std::string_view fromName, std::string_view toName) const;

  void Visit(content::FieldVisitor& v);

 private:
  mutable std::set<std::string, std::less<>> reportedNames;
  mutable int missedLookups = 0;
};

}  // namespace platform::render
