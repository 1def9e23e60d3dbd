// The progression tables the game reads by index: player levels, camp stages, the weapons'
// levels, the tower points' stage lists and the coins each enemy kind is worth. A short or
// falling table is a silent bug in play (a level that costs less than the one before, a
// weapon upgrade that lowers its damage, a stage whose tower belongs to another line).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ContentFiles.h"

namespace content_tests {
namespace {

float Stat(const json& stats, int type) {
  for (const json& s : stats)
    if (s.value("Type", -1) == type) return s.value("Value", 0.f);
  return -1.f;
}

const json& PlayerOptions(const SceneIndex& scene) {
  static const json none;
  const json* options = scene.Options("PlayerOptions");
  return options ? *options : none;
}

TEST(OptionTables, PlayerLevelsRiseInStatsPriceAndExperience) {
  SceneIndex scene;
  const json& levels = PlayerOptions(scene)["PlayerLevelInfos"];
  ASSERT_EQ(levels.size(), 30u);
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    const json& stats = levels[i]["StatInfos"];
    for (int type = 0; type < 3; ++type) EXPECT_GT(Stat(stats, type), 0.f) << "stat " << type << " missing";
    if (i == 0) continue;
    const json& before = levels[i - 1]["StatInfos"];
    EXPECT_GT(Stat(stats, 0), Stat(before, 0)) << "hit points";
    EXPECT_GE(Stat(stats, 1), Stat(before, 1)) << "speed";
    EXPECT_GE(Stat(stats, 2), Stat(before, 2)) << "recovery";
    EXPECT_GT(levels[i].value("NextLevelCost", 0), levels[i - 1].value("NextLevelCost", 0));
    EXPECT_GT(levels[i].value("NextLevelXp", 0), levels[i - 1].value("NextLevelXp", 0));
  }
}

// A camp stage's value is read at min(stage, costs - 1), so only the first Costs.size()
// values are ever reached.
TEST(OptionTables, CampStagesRaiseHitPointsForRisingPrices) {
  SceneIndex scene;
  const json& tables = PlayerOptions(scene)["CampStatsUpgradingStages"];
  ASSERT_EQ(tables.size(), 1u);
  const json& hp = tables[0];
  EXPECT_EQ(hp.value("Type", -1), 0);
  const json& costs = hp["Costs"];
  const json& values = hp["Values"];
  ASSERT_GE(costs.size(), 5u);
  ASSERT_GE(values.size(), costs.size());
  for (size_t i = 0; i < costs.size(); ++i) {
    EXPECT_GT(costs[i].get<int>(), i ? costs[i - 1].get<int>() : 0) << "cost " << i;
    if (i) {
      EXPECT_GT(values[i].get<float>(), values[i - 1].get<float>()) << "value " << i;
    }
  }
  EXPECT_GT(PlayerOptions(scene).value("CoinHpReairValue", 0.f), 0.f) << "the repair price divides by it";
}

TEST(OptionTables, EveryWeaponHasACompleteRisingLevelTable) {
  SceneIndex scene;
  const json& weapons = PlayerOptions(scene)["Weapons"];
  ASSERT_EQ(weapons.size(), 9u);
  std::set<int> types;
  std::set<std::string> ids;
  int lastUnlock = 0;
  for (const json& path : weapons) {
    const json w = ReadContent(path.get<std::string>() + ".json");
    ASSERT_TRUE(w.is_object()) << path;
    SCOPED_TRACE(path.get<std::string>());
    EXPECT_TRUE(ids.insert(w.value("Id", "")).second) << "the save keys weapons by id";
    EXPECT_TRUE(types.insert(w.value("WeaponType", -1)).second);
    const int unlock = w.value("UnlockLevel", 0);
    EXPECT_GE(unlock, 1) << "levels are counted from 1";
    EXPECT_GE(unlock, lastUnlock) << "the panel lists weapons in the order they unlock";
    lastUnlock = unlock;
    const json& levels = w["Levels"];
    ASSERT_GE(levels.size(), 2u);
    for (size_t i = 0; i < levels.size(); ++i) {
      const json& stats = levels[i]["WeaponStats"];
      for (int type = 0; type < 4; ++type) EXPECT_GE(Stat(stats, type), 0.f) << "level " << i << " stat " << type;
      EXPECT_GT(Stat(stats, 0) * Stat(stats, 1), 0.f) << "level " << i << " does no damage";
      const int cost = levels[i].value("UpradeToNextCost", -1);
      if (i + 1 == levels.size()) {
        EXPECT_EQ(cost, 0) << "the last level has no next";
        continue;
      }
      EXPECT_GT(cost, i ? levels[i - 1].value("UpradeToNextCost", 0) : 0) << "level " << i;
      const json& next = levels[i + 1]["WeaponStats"];
      EXPECT_GT(Stat(next, 0) * Stat(next, 1), Stat(stats, 0) * Stat(stats, 1)) << "damage per second, level " << i;
      EXPECT_GE(Stat(next, 2), Stat(stats, 2)) << "range, level " << i;
    }
  }
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "one asset per weapon type";
}

// A point's stages: four per line, prices rising, each stage the next tower of one line
// (TowerType = line * 10 + stage).
void ExpectTowerLine(const json& stages, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(stages.size(), 4u);
  const int line = stages[0].value("Prefab", -1) / 10;
  for (size_t i = 0; i < stages.size(); ++i) {
    EXPECT_EQ(stages[i].value("Prefab", -1), line * 10 + static_cast<int>(i));
    EXPECT_GT(stages[i].value("UpgradePrice", 0), i ? stages[i - 1].value("UpgradePrice", 0) : 0);
  }
}

TEST(OptionTables, TowerPointsOfferFourRisingStagesOfOneLine) {
  for (const char* path : {"Prefabs/TowerPoint", "Prefabs/CampTowerPoint_Default", "Prefabs/CampTowerPoint_Tesla"}) {
    const json t = ReadContent(std::string(path) + ".json");
    const json* view = FindComponent(t, "TowerPointView");
    if (!view) view = FindComponent(t, "CampTowerPointView");
    ASSERT_NE(view, nullptr) << path;
    ExpectTowerLine((*view)["upgradingStages"], path);
  }
  // Points in the scene that offer another line than the template's.
  SceneIndex scene;
  int overridden = 0;
  for (const SceneNode& node : scene.nodes())
    if (const json* view = FindComponent(*node.object, "TowerPointView"); view && view->contains("upgradingStages")) {
      ExpectTowerLine((*view)["upgradingStages"], node.object->value("id", node.name()));
      ++overridden;
    }
  EXPECT_GT(overridden, 0) << "later states offer tesla and flame points";
}

// What a kill is worth (a pile of twice the reward amount): every kind pays, and the stronger
// kinds of the infantry line pay more.
TEST(OptionTables, StrongerEnemiesAreWorthMoreCoins) {
  float lastHp = 0;
  int lastReward = 0;
  for (const char* name : {"DefaultEnemy", "EnemyLvl2", "EnemyLvl3", "EnemyLvl4", "EnemyLvl5"}) {
    const json t = ReadContent(std::string("Prefabs/Enemies/") + name + ".json");
    const json* v = FindComponent(t, "EnemyView");
    ASSERT_NE(v, nullptr) << name;
    EXPECT_GT(v->value("hitPoints", 0.f), lastHp) << name;
    EXPECT_GT(v->value("rewardAmount", 0), lastReward) << name;
    lastHp = v->value("hitPoints", 0.f);
    lastReward = v->value("rewardAmount", 0);
  }
  for (const char* name :
       {"Spider_Lvl1", "Spider_Lvl2", "EnemiesCar_Lvl1", "DefaultEnemy_Kami", "EnemyHeli", "EnemyPlane"}) {
    const json t = ReadContent(std::string("Prefabs/Enemies/") + name + ".json");
    const json* v = FindComponent(t, "EnemyView");
    if (!v) v = FindComponent(t, "SpiderEnemyView");
    if (!v) v = FindComponent(t, "PlaneEnemyView");
    ASSERT_NE(v, nullptr) << name;
    const float coinsPerHitPoint = 2.f * v->value("rewardAmount", 0) / v->value("hitPoints", 1.f);
    EXPECT_GT(coinsPerHitPoint, 0.15f) << name;
    EXPECT_LT(coinsPerHitPoint, 1.f) << name << " pays more than it costs to kill";
  }
}

}  // namespace
}  // namespace content_tests
