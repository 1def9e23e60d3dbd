// Weapon pictures for the interface: each icon name of a weapon record (Icon, NewWeaponIcon)
// is a small template of coloured shapes under Prefabs/UI/WeaponIcons/, placed under a holder.
#pragma once

#include <string>
#include <string_view>

namespace platform::core {
class GameObject;
}
namespace shared {
class PrefabsManager;
}

namespace progression {

class WeaponIcons {
 public:
  static std::string PathOf(std::string_view iconName);
  // The icon's copy under the holder, at the given uniform scale; null (logged) when missing.
  static platform::core::GameObject* Place(shared::PrefabsManager& prefabs, std::string_view iconName,
                                           platform::core::GameObject& holder, float scale = 1.f);
};

}  // namespace progression
