/*
 * Builds an icon's prefab path from its name and places a scaled copy under the holder; a null
 * result means that nothing was placed.
 */
#include "progression/WeaponIcons.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "shared/Debugger.h"
#include "shared/PrefabsManager.h"

namespace progression {

std::string WeaponIcons::PathOf(std::string_view iconName) { return "Prefabs/UI/WeaponIcons/" + std::string(iconName); }

platform::core::GameObject* WeaponIcons::Place(shared::PrefabsManager& prefabs, std::string_view iconName,
                                               platform::core::GameObject& holder, float scale) {
  // An empty name would leave only the folder path, so it is logged and stopped before loading.
  if (iconName.empty()) {
    shared::Debugger::LogError("WeaponIcons -> Weapon without an icon");
    return nullptr;
  }
  platform::core::GameObject* icon = prefabs.Instantiate(prefabs.LoadPrefab(PathOf(iconName)), &holder.transform());
  if (!icon) return nullptr;
  icon->transform().SetLocalScale(glm::vec3(scale));
  return icon;
}

}  // namespace progression
