/*
 * Turns resource paths into scene objects in two steps: LoadPrefab checks that the JSON loads but
 * returns only its path, and Instantiate passes that path to the loader. A failed load travels on
 * as an empty PrefabTemplate, which Instantiate answers with null, so a caller can chain both and
 * test just the result.
 */
#include "shared/PrefabsManager.h"

#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"

namespace shared {

void PrefabsManager::Inject(platform::ioc::Injector& in) { in(loader); }

bool PrefabsManager::Has(std::string_view path) const {
  return !path.empty() && loader && loader->Exists(std::string(path));
}

// The key pairs the enumeration's type with the number because numbers repeat: EnemyType::Default
// and TowerType::Default are both 0.
std::map<std::pair<std::type_index, int>, std::string>& PrefabsManager::cachedDescriptions() {
  static std::map<std::pair<std::type_index, int>, std::string> cache;
  return cache;
}

void PrefabsManager::UnknownKey(std::string_view type, int value) {
  Debugger::LogError("PrefabsManager -> Unknown prefab key: " + std::string(type) + " " + std::to_string(value));
}

void PrefabsManager::NoTemplate(std::string_view type, int value) {
  // The second member is false when the key was already in the set, which ends a repeated report
  // here.
  if (!reportedKeys.emplace(std::string(type), value).second) return;
  Debugger::LogError("PrefabsManager -> " + std::string(type) + " " + std::to_string(value) + " has no template");
}

PrefabTemplate PrefabsManager::LoadPrefab(std::string_view path) {
  if (path.empty() || !loader) return {};
  auto doc = loader->LoadJson(path);  // logs when missing or broken
  if (!doc || !doc->is_object()) return {};
  return PrefabTemplate{std::string(path)};
}

platform::core::GameObject* PrefabsManager::Instantiate(const PrefabTemplate& prefab,
                                                        platform::core::Transform* parent) {
  if (!prefab || !loader) return nullptr;
  return loader->Instantiate(prefab.path, parent);
}

}  // namespace shared
