// Every object template the game loads by an enumeration value, found the way the game finds
// it (PrefabsManager's path for the value) and copied into the running main scene without an
// error. The values are walked through EnumHelper's names, so a value added to an enumeration
// is checked without touching this file. The per-folder template tests check what each kind
// of template must carry; this one only guarantees that none is missing or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BootedMainScene.h"
#include "platform/core/World.h"
#include "platform/routines/RoutineRunner.h"
#include "player/fx/SelfDestroyingFx.h"
#include "shared/EnumHelper.h"
#include "shared/PrefabsManager.h"
#include "shared/SharedEnums.h"

namespace content_tests {
namespace {

struct TemplateKey {
  std::string enumeration;
  std::string name;
  std::string path;
  std::function<shared::PrefabTemplate(shared::PrefabsManager&)> load;
};

template <class E>
void AddValues(std::vector<TemplateKey>& keys, const char* enumeration, int maxValue) {
  for (int v = 0; v <= maxValue; ++v) {
    const E value = static_cast<E>(v);
    const std::string_view name = shared::EnumHelper::Name(value);
    if (name.empty()) continue;
    keys.push_back({enumeration, std::string(name), shared::PrefabsManager::PathOf(value),
                    [value](shared::PrefabsManager& p) { return p.LoadPrefab(value); }});
  }
}

std::vector<TemplateKey> AllTemplateKeys() {
  std::vector<TemplateKey> keys;
  AddValues<shared::Prefabs>(keys, "Prefabs", 1100);
  AddValues<shared::EnemyType>(keys, "EnemyType", 40);
  AddValues<shared::FakeEnemyType>(keys, "FakeEnemyType", 20);
  AddValues<shared::TowerType>(keys, "TowerType", 40);
  AddValues<shared::BulletType>(keys, "BulletType", 120);
  AddValues<shared::ShootFxType>(keys, "ShootFxType", 40);
  AddValues<shared::WeaponType>(keys, "WeaponType", 20);
  AddValues<shared::PooledFxType>(keys, "PooledFxType", 20);
  return keys;
}

// Templates whose users are not in the game yet; each is checked as soon as its file exists.
const std::set<std::string> kNotShippedYet = {
    "DefaultCanon",      "UpgradedCanon",  // cannons named outside the tower types: nothing loads them
    "BorderObject",                        // the border decoration of a state
    "WeaponPanel",                         // the upgrade popup
    "AudioSourceObject",                   // the sound service
};

// The views manager loads a popup's scene by the name its type gives; every type has one.
TEST(EnumTemplates, EveryPopupTypeHasItsScene) {
  using shared::SceneViewType;
  for (SceneViewType type :
       {SceneViewType::NewWeaponPopup, SceneViewType::UpgradePlayerPopup, SceneViewType::StateWinPopup,
        SceneViewType::StateLosePopup, SceneViewType::StarterPackPopup, SceneViewType::AvoidCollisionPopup,
        SceneViewType::PausePopup, SceneViewType::NoConnectionPopup, SceneViewType::ShopPopup,
        SceneViewType::SpecialOfferPopup}) {
    const std::string scene = shared::EnumHelper::ToDescription(type);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_CONTENT_DIR) / "Scenes" / (scene + ".json")))
        << scene;
  }
}

TEST(EnumTemplates, EveryTemplateKeyedByAnEnumerationLoadsIntoTheRunningGame) {
  BootedMainScene game("content_templates");
  ASSERT_TRUE(game.booted());
  auto* prefabs = game.Get<shared::PrefabsManager>();
  ASSERT_NE(prefabs, nullptr);
  auto* routines = game.Get<platform::routines::RoutineRunner>();
  ASSERT_NE(routines, nullptr);
  platform::core::World& world = game.game().world();
  const auto keys = AllTemplateKeys();
  ASSERT_GT(keys.size(), 80u);

  // Copies go far below the map, one holder per check, and are removed before the next.
  int checked = 0;
  for (const TemplateKey& key : keys) {
    SCOPED_TRACE(key.enumeration + "::" + key.name + " -> " + key.path);
    ASSERT_FALSE(key.path.empty()) << "the value has no resource path";
    const bool exists = game.game().content().Exists(key.path);
    if (!exists && kNotShippedYet.count(key.name)) continue;
    ASSERT_TRUE(exists) << "missing template file";
    platform::core::LogCapture log;
    const shared::PrefabTemplate prefab = key.load(*prefabs);
    ASSERT_TRUE(static_cast<bool>(prefab)) << log.Text();
    auto& holder = world.CreateGameObject("TemplateCheck");
    holder.transform().SetPosition({0.f, -500.f, -500.f});
    platform::core::GameObject* copy = prefabs->Instantiate(prefab, &holder.transform());
    EXPECT_NE(copy, nullptr);
    // As its spawner does, a one-off effect gets the runner that times its end.
    if (copy) player::SelfDestroyingFx::Arm(*copy, *routines);
    game.Frames(2);
    world.Destroy(holder);
    game.Frames(1);
    EXPECT_EQ(log.Errors(), 0) << log.Text();
    ++checked;
  }
  EXPECT_GE(checked, 60);
}

}  // namespace
}  // namespace content_tests
