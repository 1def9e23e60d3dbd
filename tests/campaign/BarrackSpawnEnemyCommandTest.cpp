// SpawnEnemySignal puts a pooled enemy among the current state's attackers at the spawn
// position and sends it marching from the end of the frame.
#include <gtest/gtest.h>

#include "BarrackTestScene.h"
#include "campaign/SpawnEnemyCommand.h"
#include "campaign/SpawnEnemyModel.h"
#include "shared/CoroutineExecutor.h"
#include "support/ContextOwner.h"

using campaign_test::BarrackScene;
using campaign_test::TestEnemy;
using platform::core::GameObject;

namespace {

struct CommandScene : BarrackScene {
  CommandScene() {
    // The executor's routines belong to the context's root object (inactive here: no context).
    GameObject& root = world.CreateGameObject("MainContextRoot");
    root.SetActive(false);
    auto* contextRoot = root.AddComponent<test_support::ContextOwner>();
    in.BindValue<shared::IContextObject>(contextRoot);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<platform::tween::TweenManager>(&tweens);
    in.Bind<shared::CoroutineExecutor>();
    commands.Bind<shared::SpawnEnemySignal, campaign::SpawnEnemyCommand>(platform::ioc::CommandKind::Pooled);
    enemyOptions->SpawnScalingTime = 0.2f;
  }
};

TEST(SpawnEnemyCommand, SpawnsAmongTheAttackersAndMarchesFromTheEndOfTheFrame) {
  CommandScene f;
  f.Begin(0);
  campaign::SpawnEnemyModel request(shared::EnemyType::Default, {3, 0, -4});
  f.signal<shared::SpawnEnemySignal>().Dispatch(&request);
  ASSERT_EQ(f.Alive().size(), 1u);
  TestEnemy& enemy = *f.Alive()[0];
  EXPECT_LT(glm::distance(enemy.transform().position(), glm::vec3(3, 0, -4)), 1e-4f);
  EXPECT_EQ(enemy.transform().localScale(), glm::vec3(0.f));
  EXPECT_EQ(enemy.orders, 0);

  f.world.Frame(BarrackScene::kFrame);
  EXPECT_EQ(enemy.orders, 1);
  EXPECT_EQ(enemy.orderPoint, glm::vec3(3, 0, -4)) << "joins the road from where it appeared";
  EXPECT_TRUE(enemy.orderWithInvis);
  f.Frames(0.3f);
  EXPECT_NEAR(enemy.transform().localScale().x, 1.f, 1e-4f);

  // The same record refilled: no march this time, and a second enemy.
  request = campaign::SpawnEnemyModel(shared::EnemyType::Default, {0, 0, 0}, {1, 0, 1}, false);
  f.signal<shared::SpawnEnemySignal>().Dispatch(&request);
  f.world.Frame(BarrackScene::kFrame);
  ASSERT_EQ(f.Alive().size(), 2u);
  for (TestEnemy* e : f.Alive()) {
    if (e != &enemy) {
      EXPECT_EQ(e->orders, 0);
    }
  }
}

TEST(SpawnEnemyCommand, AnEnemyThatDiesBeforeTheFrameEndsGetsNoOrder) {
  CommandScene f;
  f.Begin(0);
  campaign::SpawnEnemyModel request(shared::EnemyType::Default, {3, 0, -4}, {0, 0, -4}, true);
  f.signal<shared::SpawnEnemySignal>().Dispatch(&request);
  TestEnemy& enemy = *f.Alive()[0];
  f.Kill(enemy);
  f.world.Frame(BarrackScene::kFrame);
  EXPECT_EQ(enemy.orders, 0);
}

}  // namespace
