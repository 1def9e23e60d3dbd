// An enemy's hit points without a scene: the template's number times the state's multiplier,
// hits down to zero or less, the lucky shot, and a new life for a pooled enemy.
#include "campaign/EnemyHealth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace campaign::testing {
namespace {

TEST(EnemyHealth, FullHealthIsTheHitPointsTimesTheStateMultiplier) {
  struct Case {
    float hitPoints, multiplier, hit;
    float max, current, progress;
    bool killed;
  };
  const Case cases[] = {
      {10, 1, 4, 10, 6, 0.6f, false}, {10, 2.5f, 4, 25, 21, 0.84f, false},
      {40, 0.5f, 20, 20, 0, 0, true},  // the multiplier counts: 20 of 40 is all of it
      {10, 0, 4, 0, -4, 0, true},      // nothing to lose: the first hit kills, the bar shows 0
      {0, 3, 0, 0, 0, 0, true},        // even a hit of nothing
      {-5, 2, 1, -10, -11, 0, true},   // below zero from the start: alive until hit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hitPoints << " x " << c.multiplier << ", hit " << c.hit);
    EnemyHealth h;
    h.SetFull(c.hitPoints, c.multiplier);
    EXPECT_FLOAT_EQ(h.MaxHitPoints(), c.max);
    EXPECT_FLOAT_EQ(h.CurrentHitPoints(), c.max);
    EXPECT_FALSE(h.IsDead());
    const EnemyHealth::Hit hit = h.ApplyDamage(c.hit);
    EXPECT_TRUE(hit.taken);
    EXPECT_EQ(hit.killed, c.killed);
    EXPECT_EQ(h.IsDead(), c.killed);
    EXPECT_FLOAT_EQ(h.CurrentHitPoints(), c.current);
    EXPECT_NEAR(h.Progress(), c.progress, 1e-6f);
  }
}

TEST(EnemyHealth, HitsKillAtZeroOrLess) {
  struct Case {
    const char* name;
    float hitPoints;
    std::vector<float> hits;
    int killingHit;  // index into hits, -1: survives them all
    float current, progress;
  };
  const float tiny = std::numeric_limits<float>::denorm_min();
  const Case cases[] = {
      {"down to exactly zero", 10, {4, 6}, 1, 0, 0},
      {"half a point left", 10, {4, 5.5f}, -1, 0.5f, 0.05f},
      {"overkill", 10, {15}, 0, -5, -0.5f},
      {"a negative hit heals, past the maximum", 10, {-5, 12}, -1, 3, 0.3f},
      {"the smallest positive float counts as nothing", tiny, {0}, 0, tiny, 1},
      {"hits after the killing one are not taken", 10, {10, 5, 5}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyHealth h;
    h.SetFull(c.hitPoints, 1);
    int killedBy = -1;
    for (size_t i = 0; i < c.hits.size(); ++i) {
      const EnemyHealth::Hit hit = h.ApplyDamage(c.hits[i]);
      EXPECT_EQ(hit.taken, killedBy < 0) << "hit " << i;
      if (hit.killed) {
        EXPECT_EQ(killedBy, -1) << "killed twice";
        killedBy = static_cast<int>(i);
      }
    }
    EXPECT_EQ(killedBy, c.killingHit);
    EXPECT_EQ(h.IsDead(), c.killingHit >= 0);
    EXPECT_FLOAT_EQ(h.CurrentHitPoints(), c.current);
    EXPECT_NEAR(h.Progress(), c.progress, 1e-6f);
  }
}

TEST(EnemyHealth, TheLuckyShotKillsAnythingAndIsShownOnce) {
  struct Case {
    const char* name;
    float hitPoints, amount;
    bool luckyShot, killed;
  };
  const float lucky = EnemyHealth::LuckyShotAmount;
  const Case cases[] = {
      {"on a small enemy", 30, lucky, true, true},
      {"on the toughest enemy there can be", std::numeric_limits<float>::max(), lucky, true, true},
      {"just below it is an ordinary hit", std::numeric_limits<float>::max(), std::nextafter(lucky, 0.f), false, false},
      {"beyond it", 30, std::numeric_limits<float>::infinity(), true, true},
      {"an ordinary hit", 30, 50, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyHealth h;
    h.SetFull(c.hitPoints, 1);
    const EnemyHealth::Hit hit = h.ApplyDamage(c.amount);
    EXPECT_EQ(hit.luckyShot, c.luckyShot);
    EXPECT_EQ(hit.killed, c.killed);
    // Once dead, another lucky shot is not taken, so it is not shown again.
    const EnemyHealth::Hit again = h.ApplyDamage(lucky);
    EXPECT_EQ(again.taken, !c.killed);
    if (c.killed) {
      EXPECT_FALSE(again.luckyShot);
    }
  }
}

TEST(EnemyHealth, DeathsWithoutAHitAndANewLifeFromThePool) {
  EnemyHealth h;
  h.SetFull(30, 1);
  h.ApplyDamage(10);
  // Reaching the camp or throwing itself at the soldier: dead with its hit points left.
  h.Die();
  EXPECT_TRUE(h.IsDead());
  EXPECT_FLOAT_EQ(h.CurrentHitPoints(), 20);
  EXPECT_FALSE(h.ApplyDamage(100).taken);
  EXPECT_FLOAT_EQ(h.CurrentHitPoints(), 20);

  // New numbers alone (a stand-in's own) do not bring the dead back.
  h.SetFull(50, 1);
  EXPECT_TRUE(h.IsDead());

  // Taken again from the pool, in a state with other multipliers.
  h.Revive();
  h.SetFull(30, 2);
  EXPECT_FALSE(h.IsDead());
  EXPECT_FLOAT_EQ(h.MaxHitPoints(), 60);
  EXPECT_FLOAT_EQ(h.Progress(), 1);
  EXPECT_TRUE(h.ApplyDamage(15).taken);
  EXPECT_FLOAT_EQ(h.CurrentHitPoints(), 45);
}

}  // namespace
}  // namespace campaign::testing
