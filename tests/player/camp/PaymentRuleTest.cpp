// The hold-then-pay rule: batch sizes grow with the streak, the hold must pass before any coin
// leaves, one coin leaves per PayCoinDelay, moving or leaving restarts the hold while the payee
// keeps its remaining price, and a short balance caps or stops the batches.
#include <gtest/gtest.h>

#include <limits>

#include "player/camp/PaymentRule.h"
#include "player/towers/TowerPointStages.h"

namespace player {
namespace {

constexpr float kStep = 0.125f;  // exact in binary: hold sums carry no rounding

struct BatchCase {
  glm::ivec2 minMax;
  float streak;
  int balance, priceCap, expected;
};

TEST(PaymentRule, BatchSizeFollowsStreakBalanceAndPrice) {
  const BatchCase cases[] = {
      {{1, 10}, 0.5f, 100, -1, 5},                               // a half-damaged camp
      {{1, 10}, 0.f, 100, -1, 1},                                // a stage nothing of which is paid yet
      {{1, 10}, 1.f, 100, -1, 10},                               // a stage already started
      {{1, 10}, 2.f, 100, -1, 10},                               // streak clamped
      {{1, 10}, -1.f, 100, -1, 1}, {{1, 10}, 1.f, 3, -1, 3},     // too few coins: the balance caps the batch
      {{1, 10}, 1.f, 100, 4, 4},                                 // the price caps it
      {{1, 10}, 1.f, 0, -1, 0},    {{2, 7}, 0.99f, 100, -1, 6},  // integer part
  };
  for (const BatchCase& c : cases)
    EXPECT_EQ(PaymentRule::BatchSize(c.minMax, c.streak, c.balance, c.priceCap), c.expected)
        << c.minMax.x << ".." << c.minMax.y << " streak " << c.streak;
  // Step ranges from content as wide as int: no overflow on the way.
  constexpr int Max = std::numeric_limits<int>::max();
  EXPECT_EQ(PaymentRule::BatchSize({-2'000'000'000, 2'000'000'000}, 1.f, Max, -1), 2'000'000'000);
  EXPECT_EQ(PaymentRule::BatchSize({0, Max}, 1.f, Max, -1), Max);
}

TEST(PaymentRule, StreaksOfPricesAndRepairs) {
  EXPECT_EQ(PaymentRule::PriceStreak(100, 100), 0.f);
  EXPECT_EQ(PaymentRule::PriceStreak(99, 100), 1.f);
  EXPECT_EQ(PaymentRule::PriceStreak(0, 0), 1.f) << "a free stage counts as started";
  EXPECT_FLOAT_EQ(PaymentRule::PriceStreak(std::numeric_limits<int>::min(), -1), 1.f - 2147483648.f)
      << "a damaged saved price and stage price must not overflow the division";
  EXPECT_FLOAT_EQ(PaymentRule::RepairStreak(100, 200), 0.5f);
  EXPECT_EQ(PaymentRule::RepairStreak(0, 0), 0.f);
}

TEST(PaymentRule, HoldThenOneCoinPerDelayWithGrowingBatches) {
  PaymentRule rule(0.5f, {1, 10}, 0.25f);
  TowerPointStages point;
  point.SetStages({{100, shared::TowerType::Default}});
  point.Init(0, 0);
  int balance = 1000;
  std::vector<int> batches;
  for (int step = 0; step < 16; ++step) {
    rule.Tick(kStep);
    PaymentRule::Situation s{
        .softBalance = balance, .streak = point.CurrentPayStreakValue(), .priceCap = point.CurrentUpgradePrice()};
    const int amount = rule.Stay(kStep, s);
    if (step < 4) {
      EXPECT_EQ(amount, 0) << "still holding at step " << step;
    }
    if (amount > 0) {
      batches.push_back(amount);
      balance -= amount;
      point.Pay(amount);
    }
  }
  // Hold passes at step 4 (0.625 > 0.5); then a coin every 0.25 s = every 2 steps.
  EXPECT_EQ(batches, (std::vector<int>{1, 10, 10, 10, 10, 10}));
  EXPECT_EQ(point.CurrentUpgradePrice(), 100 - 51);
  EXPECT_EQ(balance, 1000 - 51);
}

TEST(PaymentRule, StepOffMidPaymentKeepsTheRemainingPrice) {
  PaymentRule rule(0.25f, {1, 10}, 0.f);
  TowerPointStages point;
  point.SetStages({{30, shared::TowerType::Default}});
  point.Init(0, 0);
  auto stay = [&] {
    rule.Tick(kStep);
    const int amount = rule.Stay(
        kStep, {.softBalance = 100, .streak = point.CurrentPayStreakValue(), .priceCap = point.CurrentUpgradePrice()});
    point.Pay(amount);
    return amount;
  };
  for (int i = 0; i < 3; ++i) stay();  // hold, then 1 coin
  ASSERT_EQ(point.CurrentUpgradePrice(), 29);

  rule.ResetPayDelay();  // the soldier steps off
  EXPECT_EQ(rule.FillProgress(), 0.f);
  EXPECT_EQ(point.CurrentUpgradePrice(), 29) << "the paid part stays paid";
  EXPECT_EQ(stay(), 0) << "back on the pad: the hold starts again";
  EXPECT_EQ(stay(), 0);
  EXPECT_EQ(stay(), 10) << "the started stage goes on with full batches";
  EXPECT_EQ(stay(), 10);
  EXPECT_EQ(stay(), 9) << "the last batch is capped by the price";
  EXPECT_EQ(point.CurrentUpgradingStageNum(), 1);
}

TEST(PaymentRule, MovingOrNoCoinsNeverPays) {
  PaymentRule rule(0.25f, {1, 10}, 0.f);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rule.Stay(kStep, {.softBalance = 0}), 0);
  EXPECT_EQ(rule.FillProgress(), 0.f) << "arriving with no coins never starts the hold";

  rule.Stay(kStep, {.softBalance = 5});
  EXPECT_GT(rule.FillProgress(), 0.f);
  EXPECT_EQ(rule.Stay(kStep, {.currentSpeed = 0.01f, .softBalance = 5}), 0);
  EXPECT_EQ(rule.FillProgress(), 0.f) << "any movement empties the hold";

  EXPECT_EQ(rule.Stay(kStep, {.isPlayer = false, .softBalance = 5}), 0);
  EXPECT_EQ(rule.FillProgress(), 0.f) << "other bodies are ignored";

  for (int i = 0; i < 2; ++i) rule.Stay(kStep, {.softBalance = 3});
  EXPECT_EQ(rule.Stay(kStep, {.softBalance = 3, .streak = 1}), 3) << "a short balance is spent whole";
  rule.Tick(1);
  EXPECT_EQ(rule.Stay(kStep, {.softBalance = 0, .streak = 1}), 0) << "then payment stops";
}

TEST(PaymentRule, RefusingPayeeHoldsNothingBack) {
  PaymentRule rule(0.f, {1, 10}, 0.f);
  EXPECT_EQ(rule.Stay(kStep, {.payeeAccepts = false, .softBalance = 50}), 0);
  EXPECT_EQ(rule.Stay(kStep, {.softBalance = 50, .priceCap = 0}), 0) << "nothing owed, nothing taken";
  EXPECT_TRUE(rule.IsPayAllowed()) << "a refused step does not lock the next";
}

}  // namespace
}  // namespace player
