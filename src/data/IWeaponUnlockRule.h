// Whether the player's level already unlocks a weapon; decides the level a newly bought
// weapon starts at. The stats helper implements it.
#pragma once

#include <string>

namespace data {

class IWeaponUnlockRule {
 public:
  virtual ~IWeaponUnlockRule() = default;
  virtual bool IsWeaponUnlocked(const std::string& weaponId) const = 0;
};

}  // namespace data
