/*
 * Tests how spiders split: one that is shot sends a spawn signal for each child, while one that
 * dies at the camp, by its own attack or by the kill-all signal leaves none. Spider() puts a
 * spider in place, the test kills it in one of these ways, and the outcome is read from the
 * scene's recorded spawns, the game model's attacking enemies or the pool. Some tests set the
 * child count and type themselves; the later ones use the shipped values.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EnemyTestScene.h"
#include "campaign/SpiderEnemyView.h"
#include "platform/core/Random.h"

namespace campaign::testing {
namespace {

using shared::DamageSourceType;
using shared::EnemyType;

// Unlike Guard(), this keeps the template's hit points, which is why the tests shoot with 1e6
// damage to kill in one hit. The spider holds its place until the test acts.
SpiderEnemyView& Spider(EnemyTestScene& s, glm::vec3 at, EnemyType type = EnemyType::Spider_Lvl_1) {
  BaseEnemyView& e = s.Take(type, at);
  auto* spider = dynamic_cast<SpiderEnemyView*>(&e);
  EXPECT_NE(spider, nullptr) << "the template does not carry a SpiderEnemyView";
  spider->hardDropChances = 0;
  e.StartProtectFlag(at);
  s.Frame();
  return *spider;
}

// The range is the count setting as the designer writes it; expected holds every count that must
// turn up over many deaths, and no other.
struct CountCase {
  glm::ivec2 range;
  std::set<int> expected;
};

TEST(SpiderEnemy, AShotSpiderReleasesChildrenOfItsKindOneUnitAway) {
  // The upper bound is excluded: {2, 4} gives 2 or 3, and {0, 1} gives only 0. An empty range such
  // as {1, 1} gives its lower bound.
  const CountCase cases[] = {{{2, 4}, {2, 3}}, {{3, 4}, {3}}, {{1, 1}, {1}}, {{0, 1}, {0}}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "range " << c.range.x << ".." << c.range.y);
    EnemyTestScene s;
    std::set<int> seen;
    // Enough deaths for both counts of {2, 4} to appear: if they are equally likely, 24 equal
    // draws in a row happen about once in 8 million. The spiders stand on a grid of 6 by 4, three
    // units apart, with x from 0 to 15 and z from 8 to 17.
    for (int i = 0; i < 24; ++i) {
      const glm::vec3 at(static_cast<float>(i % 6) * 3.f, 0.f, 8.f + static_cast<float>(i / 6) * 3.f);
      SpiderEnemyView& spider = Spider(s, at);
      spider.spawnOnDeadCount = c.range;
      spider.spawnType = EnemyType::Lvl_2;
      const size_t before = s.enemySpawns.size();
      const glm::vec3 diedAt = spider.transform().position();
      spider.ApplyDamage(1e6f, nullptr, DamageSourceType::Player);
      ASSERT_TRUE(spider.IsDead());
      // No frame runs between the shot and this count, so the spawn signals must be sent within
      // ApplyDamage() itself.
      const int n = static_cast<int>(s.enemySpawns.size() - before);
      seen.insert(n);
      for (size_t k = before; k < s.enemySpawns.size(); ++k) {
        const SpawnEnemyModel& m = s.enemySpawns[k];
        EXPECT_EQ(m.Type, EnemyType::Lvl_2);
        EXPECT_TRUE(m.AttackCamp);
        EXPECT_NEAR(glm::distance(m.SpawnPosition, diedAt), 1.f, 1e-4f);
        EXPECT_NEAR(m.SpawnPosition.y, diedAt.y, 1e-4f);
      }
      s.Frames(2);
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(SpiderEnemy, ChildrenAreOnTheFieldBeforeTheDeathIsAnnouncedAndThenMarch) {
  EnemyTestScene s;
  SpiderEnemyView& spider = Spider(s, {0, 0, 12});
  spider.spawnOnDeadCount = {3, 4};
  spider.spawnType = EnemyType::Default;
  size_t spawnedAtDeath = 0;
  // Starts at -1 so that a listener that was never called differs from one that saw no children.
  int activeChildrenAtDeath = -1;
  // The numbers are taken inside the listener because the state after ApplyDamage() would not show
  // which came first. Other enemies' deaths are skipped.
  s.context->injector().Get<shared::EnemyDeadSignal>()->AddListener([&](IEnemy* e) {
    if (e != &spider) return;
    spawnedAtDeath = s.enemySpawns.size();
    activeChildrenAtDeath = s.PoolOf(EnemyType::Default).CountActive();
  });
  spider.ApplyDamage(1e6f, nullptr, DamageSourceType::Tower);
  // A wave ends when its container is empty: the children must be there before the death is told.
  EXPECT_EQ(spawnedAtDeath, 3u);
  // The dying spider comes from the Spider_Lvl_1 pool, so it does not count among the active
  // Default enemies.
  EXPECT_EQ(activeChildrenAtDeath, 3);

  s.Frames(3);
  int marching = 0;
  for (IEnemy* e : s.gameModel->AttackingEnemies())
    if (e != &spider && e->IsAttackingCamp() && !e->IsDead()) ++marching;
  EXPECT_EQ(marching, 3);
}

TEST(SpiderEnemy, DyingByTheCampByItsOwnAttackOrByTheReviveLeavesNoChildren) {
  EnemyTestScene s;
  s.AddCamp(20);

  SpiderEnemyView& marcher = Spider(s, {0, 0, 0});
  // Marches from z = 0 to the camp at z = 20. Within 15 s, or 750 frames, that needs a speed of
  // roughly 1.3 units a second.
  marcher.StartAttackCamp({0, 0, 0}, 0, 0, false);
  s.Run(15.f);
  EXPECT_TRUE(marcher.IsDead()) << "it never reached the camp";

  // This spider and the guard below stand 5 units to either side of the road and well before the
  // camp, so its trigger plays no part in their deaths.
  SpiderEnemyView& attacker = Spider(s, {5, 0, 10});
  attacker.AttackPlayer();
  s.Frames(2);
  EXPECT_TRUE(attacker.IsDead());

  SpiderEnemyView& guard = Spider(s, {-5, 0, 10});
  s.Dispatch<shared::KillAllEnemiesSignal>();
  EXPECT_TRUE(guard.IsDead());

  EXPECT_TRUE(s.enemySpawns.empty());
  // The revive's kill-all pays nothing for a spider either.
  EXPECT_TRUE(s.xpPaid.empty());
}

// Spider() leaves the spawn fields alone, so this checks the shipped content. As the upper bound
// is excluded, it must exceed the lower one for the range to hold a count, and a lower bound of 2
// means at least two children.
TEST(SpiderEnemy, ShippedSpidersSplitIntoSmallerEnemies) {
  EnemyTestScene s;
  const struct {
    EnemyType spider;
    EnemyType child;
  } kinds[] = {{EnemyType::Spider_Lvl_1, EnemyType::Default}, {EnemyType::Spider_Lvl_2, EnemyType::Spider_Lvl_1}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(k.spider)));
    SpiderEnemyView& spider = Spider(s, {0, 0, 10}, k.spider);
    EXPECT_EQ(spider.SpawnType(), k.child);
    EXPECT_GE(spider.SpawnOnDeadCount().x, 2);
    EXPECT_GT(spider.SpawnOnDeadCount().y, spider.SpawnOnDeadCount().x);
    const size_t before = s.enemySpawns.size();
    spider.ApplyDamage(1e6f, nullptr, DamageSourceType::Player);
    EXPECT_GE(s.enemySpawns.size() - before, 2u);
    s.Frames(2);
  }
}

}  // namespace
}  // namespace campaign::testing

namespace campaign::testing {
namespace {

TEST(SpiderEnemy, EveryChildOfABigSpiderFightsAndDiesAsItsOwnKind) {
  EnemyTestScene s;
  SpiderEnemyView& big = Spider(s, {0, 0, 12}, EnemyType::Spider_Lvl_2);
  std::map<EnemyType, int> deaths;
  s.context->injector().Get<shared::EnemyDeadSignal>()->AddListener(
      [&](IEnemy* e) { ++deaths[dynamic_cast<BaseEnemyView*>(e)->Type()]; });
  big.ApplyDamage(1e6f, nullptr, DamageSourceType::Player);
  // Shoot whatever marches until the field is clear: children, then their children.
  for (int round = 0; round < 20; ++round) {
    s.Frames(3);
    // Copied first, because shooting a spider spawns children and can change the model's
    // collection while it is being walked. Death is checked again before each shot, since an
    // earlier one may have changed things.
    std::vector<IEnemy*> alive;
    for (IEnemy* e : s.gameModel->AttackingEnemies())
      if (!e->IsDead()) alive.push_back(e);
    if (alive.empty()) break;
    for (IEnemy* e : alive)
      if (!e->IsDead()) e->ApplyDamage(1e6f, nullptr, DamageSourceType::Player);
  }
  int spawned = static_cast<int>(s.enemySpawns.size());
  int children = 0;
  for (const auto& [type, n] : deaths)
    if (type != EnemyType::Spider_Lvl_2) children += n;
  EXPECT_EQ(deaths[EnemyType::Spider_Lvl_2], 1);
  // Each spawn must be matched by one death under the child's own type; the big spider was placed
  // by the test, so it is left out of the sum.
  EXPECT_EQ(children, spawned) << "a child left the field without dying";
  // At least two smaller spiders, each leaving at least two Default enemies, make at least four.
  EXPECT_GE(deaths[EnemyType::Spider_Lvl_1], 2);
  EXPECT_GE(deaths[EnemyType::Default], 4);
}

}  // namespace
}  // namespace campaign::testing
