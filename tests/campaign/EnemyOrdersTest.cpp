// An enemy's orders without a scene: who takes up a chase, the distances at which it goes on or
// ends, where a guard goes back to, the attack order, the chaser's step and invisibility.
#include "campaign/EnemyOrders.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace campaign::testing {
namespace {

const glm::vec3 kPost{4, 0, 10};

TEST(EnemyOrders, OnlyAGuardTakesUpTheChase) {
  struct Case {
    const char* name;
    std::function<void(EnemyOrders&)> orders;
    bool chases;
  };
  const Case cases[] = {
      {"placed", [](EnemyOrders&) {}, false},
      {"marching on the camp", [](EnemyOrders& o) { o.StartAttackCamp(false); }, false},
      {"guarding", [](EnemyOrders& o) { o.StartProtectFlag(kPost); }, true},
      {"guarding, then sent to march",
       [](EnemyOrders& o) {
         o.StartProtectFlag(kPost);
         o.StartAttackCamp(true);
       },
       false},
      {"marching, then sent to guard",
       [](EnemyOrders& o) {
         o.StartAttackCamp(false);
         o.StartProtectFlag(kPost);
       },
       true},
      {"made an attacker", [](EnemyOrders& o) { o.SetAsAttacker(); }, true},
      {"already chasing",
       [](EnemyOrders& o) {
         o.StartProtectFlag(kPost);
         o.StartFollowPlayer();
       },
       false},
      {"guarding, then back in the pool",
       [](EnemyOrders& o) {
         o.StartProtectFlag(kPost);
         o.Reset();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyOrders o;
    c.orders(o);
    const bool wasFollowing = o.IsFollowingPlayer();
    const bool wasInvisible = o.IsInvisible();
    EXPECT_EQ(o.StartFollowPlayer(), c.chases);
    if (c.chases) {
      EXPECT_TRUE(o.IsFollowingPlayer());
      EXPECT_TRUE(o.IsChasing());
      EXPECT_FALSE(o.IsInvisible()) << "a chaser can be shot at once";
    } else {
      EXPECT_EQ(o.IsFollowingPlayer(), wasFollowing);
      EXPECT_EQ(o.IsInvisible(), wasInvisible) << "a refused order changes nothing";
    }
  }
}

TEST(EnemyOrders, AChaseGoesOnWithinEitherDistance) {
  struct Case {
    float distance, attackDistance, unfollowDistance;
    bool goesOn;
  };
  const Case cases[] = {
      {2, 3, 12, true},                            // within both
      {11, 3, 12, true},                           // within unfollowDistance only
      {12, 3, 12, true},                           // ends only beyond it
      {12.01f, 3, 12, false}, {5, 6, 2, true},     // within attackDistance only
      {6, 6, 2, false},                            // ends already at it
      {0, 0, 0, true},                             // on top of the soldier: neither distance is passed
      {0.01f, 0, 0, false},   {0, -1, -1, false},  // negative distances: ends at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "d " << c.distance << " attack " << c.attackDistance << " unfollow "
                                      << c.unfollowDistance);
    EnemyOrders o;
    o.StartProtectFlag(kPost);
    ASSERT_TRUE(o.StartFollowPlayer());
    EXPECT_EQ(o.KeepFollowing(c.distance, c.attackDistance, c.unfollowDistance), c.goesOn);
    EXPECT_EQ(o.IsFollowingPlayer(), c.goesOn);
    EXPECT_TRUE(o.IsAttacking()) << "a guard that gives up stays an attacker";
  }
}

TEST(EnemyOrders, AGuardThatGivesUpGoesBackToTheLastPointItGuarded) {
  EnemyOrders o;
  o.StartProtectFlag({1, 0, 1});
  o.StartProtectFlag(kPost);
  ASSERT_TRUE(o.StartFollowPlayer());
  EXPECT_TRUE(o.KeepFollowing(5, 3, 12));
  // The soldier is gone (destroyed): the chase ends as if he had run away.
  EXPECT_FALSE(o.KeepFollowing(std::nullopt, 3, 12));
  EXPECT_FALSE(o.IsFollowingPlayer());
  EXPECT_EQ(o.DefencePoint(), kPost);
  EXPECT_FALSE(o.KeepFollowing(1, 3, 12)) << "no chase to go on with";

  // Sent back to its post, it hides again for a while and may be called to a new chase.
  o.StartProtectFlag(o.DefencePoint());
  EXPECT_TRUE(o.IsInvisible());
  EXPECT_TRUE(o.StartFollowPlayer());
}

TEST(EnemyOrders, OnlyAnEnemyWithDamageToDealThrowsItselfAtTheSoldier) {
  struct Case {
    float damage;
    bool attacks;
  };
  const Case cases[] = {
      {10, true}, {1e-6f, true}, {0, false}, {-5, false}, {std::numeric_limits<float>::denorm_min(), false}};
  for (const Case& c : cases) EXPECT_EQ(EnemyOrders::AttacksPlayer(c.damage), c.attacks) << c.damage;
}

TEST(EnemyOrders, TheChaserStepsStraightAtTheSoldierNeverPastHim) {
  struct Case {
    glm::vec3 from, to;
    float maxStep;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 10}, 0.5f, {0, 0, 0.5f}},   // far: one step
      {{0, 0, 0}, {3, 0, 4}, 1, {0.6f, 0, 0.8f}},    // along the line
      {{0, 0, 0}, {0, 4, 3}, 2.5f, {0, 2, 1.5f}},    // a straight line in 3D, up as well
      {{0, 0, 9.8f}, {0, 0, 10}, 0.5f, {0, 0, 10}},  // near: lands on him
      {{1, 0, 1}, {1, 0, 1}, 0.5f, {1, 0, 1}},       // already there
      {{0, 0, 0}, {0, 0, 10}, 0, {0, 0, 0}},         // no speed: stays
  };
  for (const Case& c : cases) {
    const glm::vec3 at = EnemyOrders::ChaseStep(c.from, c.to, c.maxStep);
    EXPECT_NEAR(glm::distance(at, c.expected), 0, 1e-5f) << at.x << " " << at.y << " " << at.z;
  }
}

TEST(EnemyOrders, InvisibilityCoversTheStartOfAGuardOrOfAnInvisibleMarch) {
  struct Case {
    const char* name;
    std::function<void(EnemyOrders&)> orders;
    bool invisible;
  };
  const Case cases[] = {
      {"guarding", [](EnemyOrders& o) { o.StartProtectFlag(kPost); }, true},
      {"marching with invisibility", [](EnemyOrders& o) { o.StartAttackCamp(true); }, true},
      {"marching without", [](EnemyOrders& o) { o.StartAttackCamp(false); }, false},
      {"guarding, the while over",
       [](EnemyOrders& o) {
         o.StartProtectFlag(kPost);
         o.EndInvisibility();
       },
       false},
      {"guarding, then chasing",
       [](EnemyOrders& o) {
         o.StartProtectFlag(kPost);
         o.StartFollowPlayer();
       },
       false},
      {"guarding, then back in the pool",
       [](EnemyOrders& o) {
         o.StartProtectFlag(kPost);
         o.Reset();
       },
       false},
  };
  for (const Case& c : cases) {
    EnemyOrders o;
    c.orders(o);
    EXPECT_EQ(o.IsInvisible(), c.invisible) << c.name;
  }
}

TEST(EnemyOrders, BackInThePoolItIsPlacedAndIdle) {
  EnemyOrders o;
  o.StartAttackCamp(true);
  o.StartProtectFlag(kPost);
  o.StartFollowPlayer();
  o.Reset();
  EXPECT_FALSE(o.IsAttacking());
  EXPECT_FALSE(o.IsAttackingCamp());
  EXPECT_FALSE(o.IsFollowingPlayer());
  EXPECT_FALSE(o.IsChasing());
  EXPECT_FALSE(o.IsInvisible());
  EXPECT_FALSE(o.StartFollowPlayer()) << "idle again: it follows nobody";
}

}  // namespace
}  // namespace campaign::testing
