// The smallest main scene whose context starts cleanly: the option records its services need
// (in a deliberate order), a state, the containers the services ask for, and the context root
// last. Write() puts it, with the one weapon asset it names, into a test's content folder.
#pragma once

#include <filesystem>
#include <fstream>

namespace testing_support {

constexpr const char* SmallMainSceneJson = R"({"objects": [
  {"name": "Options", "id": "options",
   "components": [{"type": "OptionsRoot", "options": [{"ref": "options", "path": "Player"}, {"ref": "options", "path": "Common"},
                                                       {"ref": "options", "path": "States"}, {"ref": "options", "path": "Enemy"},
                                                       {"ref": "options", "path": "Optimization"}, {"ref": "options", "path": "Remote"}]}],
   "children": [{"name": "Common", "components": [{"type": "CommonOptions", "FxPoolContainer": {"ref": "fx"}, "BulletsContainer": {"ref": "bullets"},
                                                               "CoinsPoolContainer": {"ref": "coins"}, "CurrenciesContainer": {"ref": "coins"}}]},
                {"name": "Player", "components": [{"type": "PlayerOptions", "DefaultGoldAmount": 42, "Weapons": ["Weapons/Gun"]}]},
                {"name": "States", "components": [{"type": "StatesOptions", "EnemyStates": [{"ref": "state"}]}]},
                {"name": "Enemy", "components": [{"type": "EnemyOptions", "EnemiesPool": {"ref": "pool"}}]},
                {"name": "Optimization", "components": [{"type": "OptimizationOptions"}]},
                {"name": "Remote", "components": [{"type": "RemoteConfigOptions"}]}]},
  {"name": "Pool", "id": "pool", "active": false},
  {"name": "State", "id": "state", "components": [{"type": "EnemiesStateView", "id": "S", "order": 0}]},
  {"name": "Camera", "tag": "MainCamera"},
  {"name": "Fx", "id": "fx"},
  {"name": "Bullets", "id": "bullets"},
  {"name": "Coins", "id": "coins"},
  {"name": "Root", "components": [{"type": "MainContextRoot", "optionsRoot": {"ref": "options"}}]}
]})";

// Scenes/MainScene.json (the given text, the small scene by default) and Weapons/Gun.json.
inline void WriteSmallMainScene(const std::filesystem::path& content, const char* scene = SmallMainSceneJson) {
  std::filesystem::create_directories(content / "Scenes");
  std::filesystem::create_directories(content / "Weapons");
  std::ofstream(content / "Scenes/MainScene.json") << scene;
  std::ofstream(content / "Weapons/Gun.json") << R"({"Id": "gun", "Levels": [{"UpradeToNextCost": 0}]})";
}

}  // namespace testing_support
