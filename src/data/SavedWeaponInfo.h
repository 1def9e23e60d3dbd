// A weapon the player owns: its id, its bought level (index into the weapon's levels) and
// whether the player has ever equipped it.
#pragma once

#include <string>

namespace data {

struct SavedWeaponInfo {
  std::string Id;
  int Level = 0;
  bool WasSelected = false;

  bool operator==(const SavedWeaponInfo&) const = default;
};

}  // namespace data
