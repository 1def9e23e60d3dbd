// The camp's hit points: damage and destruction, revival, the repair price rounded up, repair by
// coins with the extra spent for nothing, stat changes that raise or fully heal, and the upgrade
// price paid off at full health.
#include <gtest/gtest.h>

#include "player/camp/CampHealth.h"
#include "player/camp/PaymentRule.h"

namespace player {
namespace {

CampHealth Camp(float max, float damage) {
  CampHealth camp;
  camp.SetMaxHitPoints(max);
  camp.ApplyDamage(damage);
  return camp;
}

TEST(CampHealth, RepairPriceIsMissingHitPointsOverCoinValueRoundedUp) {
  struct Case {
    float max, damage, coinHp;
    int price;
  };
  // The last: a worth per coin too small for an int price (content values) stops at the limit.
  const Case cases[] = {{200, 100, 2, 50}, {200, 0.5f, 2, 1}, {200, 0, 2, 0},
                        {90, 10, 3, 4},    {100, 99, 1, 99},  {1e9f, 1e9f, 1e-6f, 2147483647}};
  for (const Case& c : cases)
    EXPECT_EQ(Camp(c.max, c.damage).RepairPrice(c.coinHp), c.price) << c.max << " - " << c.damage << " / " << c.coinHp;
}

TEST(CampHealth, RepairHealsByCoinValueAndWastesTheRest) {
  CampHealth camp = Camp(200, 100);
  int upgradePrice = 40;
  EXPECT_EQ(camp.ProcessCoinPaid(10, 2, upgradePrice), CampHealth::PayResult::Repaired);
  EXPECT_FLOAT_EQ(camp.CurrentHitPoints(), 120);
  EXPECT_EQ(camp.ProcessCoinPaid(60, 2, upgradePrice), CampHealth::PayResult::FullyHealed);
  EXPECT_FLOAT_EQ(camp.CurrentHitPoints(), 200) << "clamped to the maximum";
  EXPECT_EQ(upgradePrice, 40) << "repair coins never pay the upgrade";
  EXPECT_EQ(camp.RepairPrice(2), 0);
  EXPECT_FLOAT_EQ(PaymentRule::RepairStreak(100, 200), 0.5f);
  EXPECT_EQ(PaymentRule::BatchSize({1, 10}, PaymentRule::RepairStreak(100, 200), 1000, -1), 5);
}

TEST(CampHealth, FullHealthPaysTheUpgradeUntilTheStageCompletes) {
  CampHealth camp = Camp(200, 0);
  int upgradePrice = 25;
  EXPECT_EQ(camp.ProcessCoinPaid(10, 2, upgradePrice), CampHealth::PayResult::UpgradePaid);
  EXPECT_EQ(upgradePrice, 15);
  EXPECT_EQ(camp.ProcessCoinPaid(40, 2, upgradePrice), CampHealth::PayResult::StageCompleted);
  EXPECT_EQ(upgradePrice, 0) << "clamped to what was owed";
  EXPECT_EQ(camp.ProcessCoinPaid(5, 2, upgradePrice), CampHealth::PayResult::None);
}

TEST(CampHealth, DamageDestroysAtZeroOnceAndReviveRestores) {
  CampHealth camp = Camp(100, 60);
  EXPECT_FALSE(camp.IsDestroyed());
  EXPECT_FLOAT_EQ(camp.Progress(), 0.4f);
  EXPECT_TRUE(camp.ApplyDamage(50)) << "hit points may go below zero";
  EXPECT_TRUE(camp.IsDestroyed());
  EXPECT_FLOAT_EQ(camp.CurrentHitPoints(), -10);
  EXPECT_FALSE(camp.ApplyDamage(10)) << "a destroyed camp takes no more damage";
  EXPECT_FLOAT_EQ(camp.CurrentHitPoints(), -10);
  camp.Revive();
  EXPECT_FALSE(camp.IsDestroyed());
  EXPECT_TRUE(camp.IsFullHealth());
  EXPECT_FALSE(Camp(100, 100).ApplyDamage(0)) << "already destroyed by the exact hit";
  EXPECT_TRUE(Camp(100, 100).IsDestroyed());
}

TEST(CampHealth, StatChangesRaiseOrFullyHeal) {
  CampHealth camp = Camp(100, 30);
  EXPECT_TRUE(camp.SetMaxHitPoints(150));
  EXPECT_FLOAT_EQ(camp.CurrentHitPoints(), 120) << "a rise adds the difference";
  EXPECT_FALSE(camp.SetMaxHitPoints(150));
  EXPECT_TRUE(camp.IsFullHealth()) << "an update that does not raise the maximum heals fully";
}

}  // namespace
}  // namespace player
