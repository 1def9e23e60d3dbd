// The enemies pool: enemies built from their type's template on demand, reset when reused,
// kept idle under the pool container up to the limit, and a few wrong returns.
#include <gtest/gtest.h>

#include <set>

#include "BarrackTestScene.h"
#include "platform/core/Log.h"

using campaign_test::BarrackScene;
using campaign_test::TestEnemy;
using platform::core::GameObject;
using shared::EnemyType;

namespace {

// The enemy must really be a TestEnemy, as those built from this scene's templates are; the result
// of the cast is dereferenced straight away.
TestEnemy& AsTest(campaign::IEnemy* enemy) { return *dynamic_cast<TestEnemy*>(enemy); }

// Follows one enemy through a full round: built by the first Take, switched off by Return, then
// handed out again by the second Take with exactly one reset.
TEST(EnemiesPool, BuildsFromTheTemplateAndReusesWithAReset) {
  BarrackScene f;
  f.Begin(0);
  campaign::EnemyObjectPool* pool = f.pool().Pool(EnemyType::Default);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->CountAll(), 0) << "pools start empty";

  campaign::IEnemy* first = f.pool().Take(EnemyType::Default);
  ASSERT_NE(first, nullptr);
  GameObject& object = first->EnemyTransform().gameObject();
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(object.transform().parent(), &f.poolContainer->transform());
  EXPECT_EQ(AsTest(first).resets, 0) << "a fresh enemy initialises itself";

  // Moves the enemy away and sets it marching, so that Return has a parent to restore and the next
  // Take has an attacking state to clear.
  object.transform().SetParent(&f.attackers->transform());
  first->StartAttackCamp({1, 0, 1}, 0, 0, true);
  f.pool().Return(*first);
  EXPECT_FALSE(object.activeSelf());
  EXPECT_EQ(object.transform().parent(), &f.poolContainer->transform());
  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_EQ(pool->CountInactive(), 1);

  campaign::IEnemy* again = f.pool().Take(EnemyType::Default);
  // The same pointer shows that the idle enemy was reused; a second build would also raise
  // CountAll to 2.
  EXPECT_EQ(again, first);
  EXPECT_EQ(AsTest(again).resets, 1);
  EXPECT_FALSE(again->IsAttacking()) << "taken back with its fields reset";
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(pool->CountAll(), 1);
}

// Many waves over the same pool build no new enemy once the peak is reached.
TEST(EnemiesPool, CountsStayStableOverManyTakeAndReturnCycles) {
  BarrackScene f;
  f.Begin(0);
  std::set<campaign::IEnemy*> seen;
  for (int cycle = 0; cycle < 200; ++cycle) {
    std::vector<campaign::IEnemy*> taken;
    // The group size runs through 1 to 6, so the peak of six is reached at cycle 5 and the
    // remaining cycles must manage with those six.
    const int n = 1 + cycle % 6;
    // The whole group is taken before any of it is returned. Returning each one at once would let
    // a single enemy serve the entire group.
    for (int i = 0; i < n; ++i) taken.push_back(f.pool().Take(EnemyType::Default));
    for (campaign::IEnemy* enemy : taken) {
      seen.insert(enemy);
      f.pool().Return(*enemy);
    }
    if (cycle % 10 == 0) f.world.Frame(BarrackScene::kFrame);
  }
  campaign::EnemyObjectPool* pool = f.pool().Pool(EnemyType::Default);
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_EQ(pool->CountInactive(), 6);
  // Counting the children also catches objects left in the container that the pool itself no
  // longer counts.
  EXPECT_EQ(f.poolContainer->transform().childCount(), 6);
  EXPECT_EQ(f.pool().Pool(EnemyType::Lvl_2)->CountAll(), 0) << "pools of other types untouched";
}

// All twenty are held at the same time, which forces twenty builds. On return the pool keeps
// maxPoolSize of them and gives up the surplus.
TEST(EnemiesPool, KeepsAtMostFifteenIdleEnemiesPerType) {
  BarrackScene f;
  f.Begin(0);
  std::vector<campaign::IEnemy*> taken;
  for (int i = 0; i < 20; ++i) taken.push_back(f.pool().Take(EnemyType::Lvl_2));
  for (campaign::IEnemy* enemy : taken) f.pool().Return(*enemy);
  // A frame passes first, so that the surplus objects are really gone when the container's
  // children are counted.
  f.world.Frame(BarrackScene::kFrame);
  campaign::EnemyObjectPool* pool = f.pool().Pool(EnemyType::Lvl_2);
  EXPECT_EQ(pool->CountInactive(), campaign::EnemiesPool::maxPoolSize);
  EXPECT_EQ(pool->CountActive(), 0);
  EXPECT_EQ(f.poolContainer->transform().childCount(), campaign::EnemiesPool::maxPoolSize) << "the rest destroyed";
}

// Covers two mistakes, returning an enemy twice and returning one that the pool did not hand out.
// Each costs one logged error and changes nothing else.
TEST(EnemiesPool, WrongReturnsAreLoggedAndIgnored) {
  BarrackScene f;
  f.Begin(0);
  campaign::IEnemy* enemy = f.pool().Take(EnemyType::Default);
  f.pool().Return(*enemy);
  {
    // The inner scope ends this capture before the next one starts, so each count of one belongs
    // to a single wrong return.
    platform::core::LogCapture log;
    f.pool().Return(*enemy);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("returned twice")) << log.Text();
  }
  // Two idle entries for one enemy would let two later calls to Take share it.
  EXPECT_EQ(f.pool().Pool(EnemyType::Default)->CountInactive(), 1);

  GameObject& stray = f.world.CreateGameObject("Stray");
  auto* strayEnemy = stray.AddComponent<TestEnemy>();
  platform::core::LogCapture log;
  f.pool().Return(*strayEnemy);
  EXPECT_EQ(log.Errors(), 1);
  // A stray that is still active shows that the return was refused before the object was switched
  // off.
  EXPECT_TRUE(stray.activeSelf());
}

// Take gives null in three situations: before Begin, for a type with no template file, and for a
// template whose object has no enemy component.
TEST(EnemiesPool, MissingTemplatesAndPoolsGiveNothing) {
  BarrackScene f;
  {
    platform::core::LogCapture log;
    EXPECT_EQ(f.pool().Take(EnemyType::Default), nullptr) << "before Init";
    EXPECT_EQ(log.Errors(), 1);
  }
  f.Begin(0);
  {
    platform::core::LogCapture log;
    EXPECT_EQ(f.pool().Take(EnemyType::Heli), nullptr);  // no template written for it
    // Asks for at least one error, since the exact number of messages for a missing template is
    // not part of the rule.
    EXPECT_GE(log.Errors(), 1);
  }
  // A template without an enemy component.
  std::ofstream(f.folder.path / "content/Prefabs/Enemies/EnemyLvl3.json") << R"({"name": "Crate", "components": []})";
  // The temporary stream above closes at the end of its own statement, so the file is complete
  // before Take looks for it.
  platform::core::LogCapture log;
  EXPECT_EQ(f.pool().Take(EnemyType::Lvl_3), nullptr);
  EXPECT_TRUE(log.Contains("no enemy component")) << log.Text();
  // A failed build must not leave the pool counting an enemy that nobody holds.
  EXPECT_EQ(f.pool().Pool(EnemyType::Lvl_3)->CountAll(), 0);
}

}  // namespace
