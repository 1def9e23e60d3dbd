// The shipped level data against the main scene it is applied to: it is what the authoring
// tool writes from the scene, the scene's applier knows every state, and applying it changes
// nothing the tool would see, down to the look of the posed figures. So the scene is a true
// fallback, and a designer's edit that reaches one of the two but not the other is caught.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <fstream>
#include <sstream>

#include "BootedMainScene.h"
#include "campaign/EnemiesStateView.h"
#include "campaign/RemoteConfigurator.h"
#include "campaign/RemoteInitializator.h"
#include "data/StatesConfigJson.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace content_tests {
namespace {

template <class C>
C* OnRoot(app::GameApplication& game) {
  platform::core::Scene* scene = game.world().GetSceneByName("MainScene");
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    if (auto* c = root->GetComponent<C>()) return c;
  return nullptr;
}

std::vector<data::StateRemoteInfo> ShippedLevelData() {
  std::ifstream in(std::string(GAME_CONTENT_DIR) + "/Levels/DefaultLevelConfig.json");
  std::stringstream text;
  text << in.rdbuf();
  auto read = data::StatesConfigJson::Read(text.str(), "Levels/DefaultLevelConfig.json");
  return read ? *read : std::vector<data::StateRemoteInfo>{};
}

void ExpectSameRecords(const std::vector<data::StateRemoteInfo>& a, const std::vector<data::StateRemoteInfo>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].Id);
    EXPECT_EQ(a[i].Id, b[i].Id);
    EXPECT_EQ(a[i].StateNumber, b[i].StateNumber);
    EXPECT_EQ(a[i].WinReward, b[i].WinReward);
    EXPECT_FLOAT_EQ(a[i].HpMultiplier, b[i].HpMultiplier);
    EXPECT_FLOAT_EQ(a[i].SpeedMultiplier, b[i].SpeedMultiplier);
    ASSERT_EQ(a[i].FirstWaveEnemies.size(), b[i].FirstWaveEnemies.size());
    for (size_t k = 0; k < a[i].FirstWaveEnemies.size(); ++k) {
      const auto &x = a[i].FirstWaveEnemies[k], &y = b[i].FirstWaveEnemies[k];
      EXPECT_EQ(x.Type, y.Type) << k;
      EXPECT_LT(glm::length(x.Position.ToVector() - y.Position.ToVector()), 1e-3f) << k;
      // Euler angles may come back spelled differently; the turn must be the same.
      const glm::quat qx(glm::radians(x.Rotation.ToVector())), qy(glm::radians(y.Rotation.ToVector()));
      EXPECT_GT(std::abs(glm::dot(qx, qy)), 0.9999f) << k;
      EXPECT_EQ(x.OverrideValues, y.OverrideValues) << k;
    }
    EXPECT_EQ(a[i].StateBarracks, b[i].StateBarracks);
  }
}

TEST(ShippedLevelData, IsWhatTheAuthoringToolWritesFromTheScene) {
  BootedMainScene game("level_data_written");
  ASSERT_TRUE(game.booted()) << game.log().Text();
  auto* configurator = OnRoot<campaign::RemoteConfigurator>(game.game());
  ASSERT_NE(configurator, nullptr) << "the main scene's LevelData object";
  configurator->CollectEnemiesStates();
  const std::vector<data::StateRemoteInfo> shipped = ShippedLevelData();
  ASSERT_GE(shipped.size(), 12u);
  ExpectSameRecords(configurator->BuildStatesConfig(), shipped);
  for (const auto& s : shipped)
    for (const auto& e : s.FirstWaveEnemies) EXPECT_FALSE(e.OverrideValues) << s.Id << ": the templates' values";

  // The applier is set in the scene with every state, in order, as the tool finds them.
  auto* initializator = OnRoot<campaign::RemoteInitializator>(game.game());
  ASSERT_NE(initializator, nullptr);
  EXPECT_EQ(initializator->enemyStates, configurator->EnemyStates);
  EXPECT_EQ(game.log().Errors(), 0) << game.log().Text();
}

TEST(ShippedLevelData, AppliedToTheSceneChangesNothingTheToolSees) {
  BootedMainScene game("level_data_applied");
  ASSERT_TRUE(game.booted()) << game.log().Text();
  auto* configurator = OnRoot<campaign::RemoteConfigurator>(game.game());
  auto* initializator = OnRoot<campaign::RemoteInitializator>(game.game());
  ASSERT_TRUE(configurator && initializator);
  configurator->CollectEnemiesStates();
  const std::vector<data::StateRemoteInfo> before = configurator->BuildStatesConfig();
  // The scales of the posed figures: the templates must look like the scene's own.
  auto scales = [&] {
    std::vector<glm::vec3> out;
    for (campaign::EnemiesStateView* state : configurator->EnemyStates) {
      platform::core::Transform& wave = state->attackWaveObjects.front()->transform();
      for (int i = 0; i < wave.childCount(); ++i) out.push_back(wave.GetChild(i).localScale());
    }
    return out;
  };
  const std::vector<glm::vec3> scalesBefore = scales();

  game.context().injector().InjectInto(*initializator);
  for (const data::StateRemoteInfo& info : ShippedLevelData()) initializator->InitRemoteStateInfo(info);

  ExpectSameRecords(configurator->BuildStatesConfig(), before);
  const std::vector<glm::vec3> scalesAfter = scales();
  ASSERT_EQ(scalesAfter.size(), scalesBefore.size());
  for (size_t i = 0; i < scalesAfter.size(); ++i) EXPECT_LT(glm::length(scalesAfter[i] - scalesBefore[i]), 1e-4f) << i;
  // The untouched first state marches the figures the data posed.
  campaign::EnemiesStateView* first = configurator->EnemyStates.front();
  EXPECT_EQ(static_cast<int>(first->AttackingFakeEnemies().size()),
            first->attackWaveObjects.front()->transform().childCount());
  EXPECT_EQ(game.log().Errors(), 0) << game.log().Text();
}

}  // namespace
}  // namespace content_tests
