/*
 * Checks what hits and effects do to an enemy: lost hit points, burning and slowing, the single
 * death announcement, the payments, the colour flash and the call to neighbouring guards. The
 * tests build a fresh EnemyTestScene, get an enemy from Guard (already attacking) or Take (idle
 * until told otherwise), and then use ApplyDamage, ApplyEffect or a signal. The scene records the
 * outcome in lists such as deaths, xpPaid and coins, which the tests compare afterwards. Death and
 * payment show up right after the hit, while burning, slowing and colour need Frame or Run to move
 * time on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "EnemyTestScene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/storage/TempFolder.h"
#include "shared/HitpointsBar.h"

namespace campaign::testing {
namespace {

using shared::DamageEffectType;
using shared::DamageSourceType;

// Ticks fall at 0, delay, 2 × delay and so on while still short of the duration. A duration of 1
// with delay 0.3 gives 0, 0.3, 0.6 and 0.9, so four; with delay 0.5 the tick at 1.0 no longer
// counts, so two; 0.2 with delay 0.3 leaves just the first.
struct BurnCase {
  float duration, delay;
  int ticks;
};

TEST(EnemyDamage, BurningTicksAtOnceThenEveryDelay) {
  for (const BurnCase c : {BurnCase{1.f, 0.3f, 4}, BurnCase{1.f, 0.5f, 2}, BurnCase{0.2f, 0.3f, 1}}) {
    SCOPED_TRACE("duration " + std::to_string(c.duration) + " delay " + std::to_string(c.delay));
    EnemyTuning t;
    t.burningDelay = c.delay;
    EnemyTestScene s(t);
    // With 1000 hit points the guard outlives the burn, so death cannot cut the ticks short.
    BaseEnemyView& e = s.Guard({0, 0, 10}, 1000);
    e.ApplyEffect(DamageEffectType::Burning, 0, c.duration);
    std::vector<float> tickTimes;
    float hp = e.CurrentHitPoints();
    // Runs a full delay and another half second past the end, so a tick that comes too late would
    // be counted as well.
    for (float time = 0; time < c.duration + c.delay + 0.5f; time += kStep) {
      s.Frame();
      // A drop in hit points between two frames counts as one tick, which requires the delay to be
      // longer than a frame.
      if (e.CurrentHitPoints() < hp) tickTimes.push_back(time);
      hp = e.CurrentHitPoints();
    }
    ASSERT_EQ(static_cast<int>(tickTimes.size()), c.ticks);
    EXPECT_FLOAT_EQ(1000 - e.CurrentHitPoints(), c.ticks * t.burningDamage);
    // Times are measured from the first tick. Ticks can land only on frames, hence the tolerance
    // of one and a half steps.
    for (size_t i = 1; i < tickTimes.size(); ++i)
      EXPECT_NEAR(tickTimes[i] - tickTimes[0], c.delay * static_cast<float>(i), kStep * 1.5f);
    EXPECT_EQ(e.CurrentEffect(), DamageEffectType::None);
    EXPECT_FALSE(e.IsBurning());
  }
}

// The burn passes no damage source, yet the kill must pay like a tower's. The counts of one also
// hold against ticks that might still be due after the death.
TEST(EnemyDamage, BurnKillsCountAsTowerKillsAndPay) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Guard({0, 0, 10}, 3);
  e.ApplyEffect(DamageEffectType::Burning, 0, 2);
  s.Run(1);
  EXPECT_TRUE(e.IsDead());
  EXPECT_EQ(s.deaths.size(), 1u);
  EXPECT_EQ(s.xpPaid.size(), 1u);
  EXPECT_EQ(s.coins.size(), 1u);
}

TEST(EnemyDamage, SlowingScalesThePathSpeedForItsDurationAndBlocksASecondEffect) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Take(shared::EnemyType::Default, {0, 0, 2});
  e.StartAttackCamp({0, 0, 2}, 0, 0, false);
  // Gives the march time to switch the path follower on; the speeds below are read from it.
  s.Run(0.5f);
  ASSERT_TRUE(e.splineFollower->enabled());
  const float speed = e.FollowingSpeed();
  EXPECT_FLOAT_EQ(e.splineFollower->speed, speed);

  // The 0.5 is the factor left of the normal speed, and the slowing lasts one second.
  e.ApplyEffect(DamageEffectType::Slowing, 0.5f, 1.f);
  s.Frame();
  EXPECT_EQ(e.CurrentEffect(), DamageEffectType::Slowing);
  EXPECT_FLOAT_EQ(e.splineFollower->speed, speed * 0.5f);
  const float hp = e.CurrentHitPoints();
  const float z = e.transform().position().z;
  // Ignored entirely while the slowing runs: no burn, no change of effect.
  e.ApplyEffect(DamageEffectType::Burning, 0, 1.f);
  s.Run(0.5f);
  EXPECT_FLOAT_EQ(e.CurrentHitPoints(), hp);
  EXPECT_EQ(e.CurrentEffect(), DamageEffectType::Slowing);
  // Half a second at half speed covers a quarter of speed: at speed 2 that is 0.5 units. The
  // tolerance is the distance covered in two frames at the slowed speed.
  EXPECT_NEAR(e.transform().position().z - z, speed * 0.5f * 0.5f, speed * 0.5f * 2 * kStep);

  // Together with the half second above this makes 1.1 seconds, just past the slowing's one
  // second, so the full speed must be back.
  s.Run(0.6f);
  EXPECT_EQ(e.CurrentEffect(), DamageEffectType::None);
  EXPECT_FLOAT_EQ(e.splineFollower->speed, speed);
}

TEST(EnemyDamage, DamageToDeathAnnouncesAndPaysExactlyOnce) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Guard();
  ASSERT_EQ(s.gameModel->AttackingEnemies().size(), 1u);

  // The default guard has 30 hit points: 10 damage leaves 20, and the bar shows 20 / 30. The bar
  // is visible only after this first hit and goes away again with the death.
  e.ApplyDamage(10, &s.player->transform(), DamageSourceType::Player);
  EXPECT_FLOAT_EQ(e.CurrentHitPoints(), 20);
  EXPECT_TRUE(e.hitpointsBar->gameObject().activeSelf());
  EXPECT_NEAR(e.hitpointsBar->Progress(), 2.f / 3.f, 1e-4f);
  EXPECT_TRUE(s.deaths.empty());

  // The hit is larger than the 20 points left, so the surplus must not disturb the death.
  e.ApplyDamage(25, &s.player->transform(), DamageSourceType::Player);
  EXPECT_TRUE(e.IsDead());
  EXPECT_FALSE(e.hitpointsBar->gameObject().activeSelf());
  // Dead enemies ignore every further hit and the kill-all order.
  e.ApplyDamage(25, &s.player->transform(), DamageSourceType::Player);
  s.Dispatch<shared::KillAllEnemiesSignal>();
  // Three seconds give delayed work a chance to announce or pay a second time before the lists are
  // counted.
  s.Run(3);

  ASSERT_EQ(s.deaths.size(), 1u);
  EXPECT_EQ(s.deaths[0], &e);
  ASSERT_EQ(s.xpPaid.size(), 1u);
  EXPECT_FLOAT_EQ(s.xpPaid[0], e.xpPoints);
  ASSERT_EQ(s.coins.size(), 1u);
  EXPECT_EQ(s.coins[0].Type, shared::CurrencyType::Soft);
  // The soft coins arrive as one entry worth twice rewardAmount.
  EXPECT_EQ(s.coins[0].Amount, 2 * e.rewardAmount);
  EXPECT_FALSE(s.coins[0].IsTutorial);
  EXPECT_NEAR(s.coins[0].SpawnPosition.z, 10, 1e-4f);
  EXPECT_TRUE(s.gameModel->AttackingEnemies().empty());
}

struct SourceCase {
  DamageSourceType source;
  bool paid;
};

// 100 damage kills the default guard in one hit, and the attacker's transform may be null. A kill
// by the camp is still announced as a death; only the experience and the coins are held back.
TEST(EnemyDamage, OnlyKillsNotMadeByTheCampPay) {
  for (const SourceCase c : {SourceCase{DamageSourceType::Player, true}, SourceCase{DamageSourceType::Tower, true},
                             SourceCase{DamageSourceType::Enemy, true}, SourceCase{DamageSourceType::Camp, false}}) {
    SCOPED_TRACE(static_cast<int>(c.source));
    EnemyTestScene s;
    BaseEnemyView& e = s.Guard();
    e.ApplyDamage(100, nullptr, c.source);
    EXPECT_EQ(s.deaths.size(), 1u);
    EXPECT_EQ(s.xpPaid.size(), c.paid ? 1u : 0u);
    EXPECT_EQ(s.coins.size(), c.paid ? 1u : 0u);
  }
}

// The upper end of the range is exclusive: {0, 3} yields 0, 1 or 2, and {2, 3} yields only 2. A
// drop of amount 0 still produces a coin entry, which is why 0 appears among the expected amounts.
struct HardDropCase {
  float chance;
  glm::ivec2 range;
  std::set<int> amounts;  // every hard amount seen over the kills
};

TEST(EnemyDamage, HardCurrencyDropsByChanceWithinItsRange) {
  for (const HardDropCase& c :
       {HardDropCase{0.f, {0, 3}, {}}, HardDropCase{1.f, {0, 3}, {0, 1, 2}}, HardDropCase{1.f, {2, 3}, {2}}}) {
    SCOPED_TRACE(c.chance);
    EnemyTestScene s;
    BaseEnemyView& e = s.Guard();
    e.hardDropChances = c.chance;
    e.minMaxHardAmounts = c.range;
    std::set<int> seen;
    // If the three amounts are equally likely, the chance that sixty kills miss one of them is
    // about 3 × (2/3)^60, less than one in a billion.
    for (int i = 0; i < 60; ++i) {
      e.ApplyDamage(1000, nullptr, DamageSourceType::Player);
      // Reset brings the same enemy back to life and SetAsAttacker makes it a target again.
      // Without them the second hit would meet a dead enemy and be ignored, and the count of sixty
      // deaths below would fail.
      e.Reset();
      e.SetAsAttacker();
    }
    for (const auto& coin : s.coins)
      if (coin.Type == shared::CurrencyType::Hard) seen.insert(coin.Amount);
    EXPECT_EQ(seen, c.amounts);
    EXPECT_EQ(s.deaths.size(), 60u);
  }
}

TEST(EnemyDamage, KillAllKillsAttackersAsTowerKillsAndSparesIdleOnes) {
  EnemyTestScene s;
  BaseEnemyView& guard = s.Guard({0, 0, 10});
  // Take alone leaves the enemy idle, so the order to kill all must pass it by.
  BaseEnemyView& idle = s.Take(shared::EnemyType::Default, {5, 0, 10});
  s.Dispatch<shared::KillAllEnemiesSignal>();
  EXPECT_TRUE(guard.IsDead());
  EXPECT_FALSE(idle.IsDead());
  EXPECT_EQ(s.deaths.size(), 1u);
  EXPECT_EQ(s.xpPaid.size(), 1u);
}

TEST(EnemyDamage, HitsFlashWhiteAndBackButAKillingHitDoesNot) {
  EnemyTestScene s;
  BaseEnemyView& e = s.Guard();
  const glm::vec4 authored = e.meshRenderer->GetColor();
  e.ApplyDamage(1, nullptr, DamageSourceType::Player);
  // The flash takes one coloringTime to brighten and another to fade. This stops near its peak,
  // and the next Run goes slightly beyond its end.
  s.Run(e.coloringTime);
  EXPECT_GT(e.meshRenderer->GetColor().r, authored.r + 0.01f);
  EXPECT_GT(e.meshRenderer->GetColor().b, authored.b + 0.1f);
  s.Run(e.coloringTime + 0.1f);
  EXPECT_NEAR(glm::distance(e.meshRenderer->GetColor(), authored), 0.f, 1e-4f);

  e.ApplyDamage(100, nullptr, DamageSourceType::Player);
  // Looks at the moment when a flash would be brightest, so the plain dead colour proves that none
  // was started.
  s.Run(e.coloringTime);
  EXPECT_NEAR(glm::distance(e.meshRenderer->GetColor(), e.deadMaterial.color), 0.f, 1e-4f);
}

// The shot guard has 5 hit points and takes 10. The neighbour 3 units away must answer the call
// and the guard 20 units away must not. The marcher is closest, about 2.2 units off, but stays on
// its march.
TEST(EnemyDamage, ShotGuardsCallTheirNeighboursEvenWhenTheHitKills) {
  EnemyTestScene s;
  BaseEnemyView& shot = s.Guard({0, 0, 10}, 5);
  BaseEnemyView& near = s.Guard({3, 0, 10});
  BaseEnemyView& far = s.Guard({20, 0, 10});
  BaseEnemyView& marcher = s.Take(shared::EnemyType::Default, {-2, 0, 11});
  marcher.StartAttackCamp({-30, 0, 11}, 0, 0, false);
  s.Frames(2);
  // Drops effects recorded during the setup, so that the last entry checked below comes from this
  // hit.
  s.damageFx.clear();

  shot.ApplyDamage(10, &s.player->transform(), DamageSourceType::Player);
  EXPECT_TRUE(shot.IsDead());
  ASSERT_EQ(s.defenceCalls.size(), 1u);
  EXPECT_EQ(s.defenceCalls[0], &shot);
  EXPECT_TRUE(near.IsFollowingPlayer());
  EXPECT_FALSE(far.IsFollowingPlayer());
  EXPECT_FALSE(marcher.IsFollowingPlayer());
  // The hit effect still lands on the empty container.
  ASSERT_FALSE(s.damageFx.empty());
  EXPECT_EQ(s.damageFx.back().FxType, shared::PooledFxType::EnemyDamageFx);
  EXPECT_EQ(s.damageFx.back().DamagedObject, &shot.damageEffectContainer->transform());
  EXPECT_FLOAT_EQ(s.damageFx.back().HitRadius, shot.damageHitRadius);

  // Hits on a marcher call nobody.
  marcher.ApplyDamage(1, nullptr, DamageSourceType::Player);
  // The count is still the one from the guard's hit.
  EXPECT_EQ(s.defenceCalls.size(), 1u);
}

// The lucky-shot effect template ships with the weapons; this test brings its own copy.
struct LuckyContent {
  testing_support::TempFolder temp;
  LuckyContent() {
    namespace fs = std::filesystem;
    const fs::path from = GAME_CONTENT_DIR;
    fs::copy_file(from / "Materials.json", temp.Path() / "Materials.json");
    // The parent folder has to exist first, because a recursive copy creates only the last folder
    // of its target path.
    fs::create_directories(temp.Path() / "Prefabs");
    fs::copy(from / "Prefabs/Enemies", temp.Path() / "Prefabs/Enemies", fs::copy_options::recursive);
    fs::copy(from / "Prefabs/Fx", temp.Path() / "Prefabs/Fx", fs::copy_options::recursive);
    // Written after the Fx folder is copied, and truncating, so this version replaces any template
    // of the same name that came with the copy.
    std::ofstream(temp.Path() / "Prefabs/Fx/LuckyShotFx.json", std::ios::trunc)
        << R"({"name": "LuckyShotFx", "components": [{"type": "BaseFx", "isParticleFx": false, "playTime": 0.3}]})";
  }
};

TEST(EnemyDamage, TheLuckyShotKillsAndShowsItsMarkOnTheSoldierOnce) {
  // Declared before the scene, so the folder outlives the scene that loads from it.
  LuckyContent content;
  EnemyTestScene s({}, content.temp.Path());
  BaseEnemyView& e = s.Guard({0, 0, 10}, 1e6f);
  // An ordinary hit comes first to show that it does not count as a lucky shot. The enemy has a
  // million hit points, so only the special amount can kill it.
  e.ApplyDamage(50, nullptr, DamageSourceType::Player);
  EXPECT_EQ(s.luckyShots, 0);

  e.ApplyDamage(BaseEnemyView::LuckyShotAmount, nullptr, DamageSourceType::Player);
  EXPECT_TRUE(e.IsDead());
  EXPECT_EQ(s.luckyShots, 1);
  ASSERT_EQ(s.player->transform().childCount(), 1);
  EXPECT_EQ(s.player->transform().GetChild(0).gameObject().name, "LuckyShotFx");
  // Half a second is longer than the template's playTime of 0.3, so the mark must be gone from the
  // soldier.
  s.Run(0.5f);
  EXPECT_EQ(s.player->transform().childCount(), 0);
  EXPECT_EQ(s.deaths.size(), 1u);
}

}  // namespace
}  // namespace campaign::testing
