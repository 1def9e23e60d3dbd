// The soldier's orders to nearby enemies: follow him when he comes near, throw themselves at
// him when he is nearer still. The soldier's own distance rule is his; these are the answers.
#include <gtest/gtest.h>

#include <functional>

#include "EnemyTestScene.h"
#include "platform/anim/Animator.h"

namespace campaign::testing {
namespace {

using shared::DamageSourceType;

// The numbers are fixed here because the tests place the soldier by them: with 3 and 12 a chase
// lasts up to a distance of 12, and 10 is the damage expected in playerHits.
BaseEnemyView& Chaser(EnemyTestScene& s, glm::vec3 at) {
  BaseEnemyView& e = s.Guard(at);
  e.attackDistance = 3;
  e.unfollowDistance = 12;
  e.playerAttackDamage = 10;
  return e;
}

TEST(EnemyPlayerOrders, AGuardChasesTheSoldierAndGivesUpWhenHeGetsAway) {
  EnemyTestScene s;
  s.player->transform().SetPosition({0, 0, 25});
  BaseEnemyView& e = Chaser(s, {0, 0, 20});
  s.Frames(2);
  e.StartFollowPlayer(s.player->transform());
  EXPECT_TRUE(e.IsFollowingPlayer());
  EXPECT_FALSE(e.IsInvisible());
  EXPECT_FALSE(e.IsAttackSequenceActive());
  EXPECT_TRUE(e.animator->GetBool("IsMoving"));

  const float d0 = glm::distance(e.transform().position(), s.player->transform().position());
  s.Frames(10);
  const float d1 = glm::distance(e.transform().position(), s.player->transform().position());
  // The soldier stands still straight ahead, so the gap closes by exactly speed times time. This
  // holds only while the ten steps are shorter than the starting gap of 5.
  EXPECT_NEAR(d0 - d1, 10 * kStep * e.FollowingSpeed(), 1e-3f);
  EXPECT_NEAR(e.transform().forward().z, 1.f, 1e-4f);

  // Within unfollowDistance the chase goes on; beyond it (and beyond attackDistance) it ends.
  s.player->transform().SetPosition({0, 0, e.transform().position().z + 11.f});
  s.Frame();
  EXPECT_TRUE(e.IsFollowingPlayer());
  // The 20 units to the side alone exceed both distances, wherever along z the enemy has got to.
  s.player->transform().SetPosition({20, 0, 60});
  s.Frame();
  EXPECT_FALSE(e.IsFollowingPlayer());
  EXPECT_TRUE(e.IsAttacking());
  // Giving up starts a new attack sequence, the walk back to the post at (0, 0, 20), which is
  // where the enemy must stand 4 seconds later.
  EXPECT_TRUE(e.IsAttackSequenceActive());
  s.Run(4.f);
  EXPECT_NEAR(glm::distance(e.transform().position(), glm::vec3(0, 0, 20)), 0.f, 1e-3f);
}

struct IgnoredCase {
  const char* name;
  std::function<void(EnemyTestScene&, BaseEnemyView&)> prepare;
};

TEST(EnemyPlayerOrders, MarchersIdlersAndTheDeadDoNotChase) {
  const IgnoredCase cases[] = {
      {"marching",
       [](EnemyTestScene&, BaseEnemyView& e) {
         e.StartAttackCamp({0, 0, 10}, 0, 0, false);
       }},
      {"idle", [](EnemyTestScene&, BaseEnemyView&) {}},
      {"dead",
       [](EnemyTestScene& s, BaseEnemyView& e) {
         // As a living guard it would take up the chase, so the refusal below comes from its death
         // and not from a lack of orders.
         e.StartProtectFlag(e.transform().position());
         s.Frame();
         e.ApplyDamage(1000, nullptr, DamageSourceType::Player);
       }},
  };
  for (const IgnoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyTestScene s;
    BaseEnemyView& e = s.Take(shared::EnemyType::Default, {2, 0, 10});
    c.prepare(s, e);
    const glm::vec3 before = e.transform().position();
    e.StartFollowPlayer(s.player->transform());
    EXPECT_FALSE(e.IsFollowingPlayer());
    // Only the idle enemy is held to its place, since a marcher has a walk of its own to go on
    // with.
    if (std::string(c.name) == "idle") {
      s.Frames(10);
      EXPECT_EQ(e.transform().position(), before);
    }
  }
}

TEST(EnemyPlayerOrders, AnAttackerHitsTheSoldierOnceAndBlowsUpUnpaid) {
  EnemyTestScene s;
  s.player->transform().SetPosition({0, 0, 21});
  BaseEnemyView& e = Chaser(s, {0, 0, 20});
  e.StartFollowPlayer(s.player->transform());
  // Emptied so that front() below is the first effect of the attack and not one left from before.
  s.damageFx.clear();
  // The soldier repeats the order every physics step until the hit lands.
  e.AttackPlayer();
  // Neither call hits at once: the blow lands in a later frame. The third call, three frames on,
  // must not add a second hit either.
  e.AttackPlayer();
  EXPECT_TRUE(s.playerHits.empty());
  EXPECT_FALSE(e.IsDead());
  s.Frames(3);
  e.AttackPlayer();
  s.Frames(3);

  ASSERT_EQ(s.playerHits.size(), 1u);
  EXPECT_FLOAT_EQ(s.playerHits[0], 10);
  EXPECT_EQ(s.playerAttackers[0], &e);
  EXPECT_TRUE(e.IsDead());
  EXPECT_EQ(s.deaths.size(), 1u);
  EXPECT_TRUE(s.xpPaid.empty());
  EXPECT_TRUE(s.coins.empty());
  ASSERT_FALSE(s.damageFx.empty());
  EXPECT_EQ(s.damageFx.front().FxType, shared::PooledFxType::EnemyHitExplosionFx);
}

TEST(EnemyPlayerOrders, AnEnemyThatDealsNoDamageKeepsChasingInstead) {
  EnemyTestScene s;
  s.player->transform().SetPosition({0, 0, 26});
  BaseEnemyView& e = Chaser(s, {0, 0, 20});
  // Set before the orders, because with no damage to deal AttackPlayer must leave the running
  // chase alone. The gap of 6 is within 12, so the chase has no other reason to end.
  e.playerAttackDamage = 0;
  e.StartFollowPlayer(s.player->transform());
  const float z = e.transform().position().z;
  e.AttackPlayer();
  s.Frames(5);
  EXPECT_TRUE(s.playerHits.empty());
  EXPECT_FALSE(e.IsDead());
  EXPECT_TRUE(e.IsFollowingPlayer());
  EXPECT_GT(e.transform().position().z, z);
}

}  // namespace
}  // namespace campaign::testing
