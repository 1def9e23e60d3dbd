/*
 * Checks how coin objects travel between the shared pool and the piles that borrow them. A spawned
 * pile takes its coins from the pool of its currency; once the pile has been touched and its coins
 * have landed, they go back inactive under the pool container. The tests drive this through
 * EconomyScene, which must be started before the pool is used, and they step time by hand with
 * Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EconomyTestScene.h"
#include "platform/core/Log.h"

using economy_test::DataFolder;
using economy_test::EconomyScene;
using platform::core::GameObject;
using shared::CurrencyType;

TEST(CurrenciesPool, CoinsComeFromTheirCurrencyTemplateUnderThePoolContainer) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  platform::core::LogCapture log;
  scene.Start();
  ASSERT_EQ(scene.pool().Pools().size(), 2u);
  GameObject* gold = scene.pool().Take(CurrencyType::Soft);
  GameObject* money = scene.pool().Take(CurrencyType::Hard);
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(gold->name, "CurrencyGold");
  EXPECT_EQ(money->name, "CurrencyMoney");
  EXPECT_EQ(scene.pool().RotatingCoins().size(), 1u);
  EXPECT_EQ(scene.pool().RotatingMoneys().size(), 1u);
  scene.pool().Return(CurrencyType::Soft, *gold);
  // The first return is silent and this one adds a single error, which is why the error count
  // below is exactly 1.
  scene.pool().Return(CurrencyType::Soft, *gold);  // twice: logged, ignored
  EXPECT_TRUE(log.Contains("returned twice"));
  EXPECT_FALSE(gold->activeSelf());
  EXPECT_EQ(gold->transform().parent(), &scene.coinsPoolContainer->transform());
  EXPECT_TRUE(scene.pool().RotatingCoins().empty());
  EXPECT_EQ(log.Errors(), 1);
}

TEST(CurrenciesPool, NeverGrowsPastItsPeakOverManyPiles) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  economy::CurrencyObjectPool& pool = *scene.pool().Pool(CurrencyType::Soft);
  int peak = 0;
  for (int round = 0; round < 40; ++round) {
    // Three piles on the ground at once, of 2 to 6 coins, collected together.
    std::vector<economy::CurrencyContainerView*> piles;
    // Sizes are 2 + (round + i) % 5, so three neighbours add up to at most 4 + 5 + 6 = 15 coins,
    // as in round 2.
    for (int i = 0; i < 3; ++i) piles.push_back(scene.SpawnPile(2 + (round + i) % 5, {float(i), 0, 0}));
    peak = std::max(peak, pool.CountActive());
    scene.Run(0.8f);
    for (auto* pile : piles) EconomyScene::Touch(*pile, *scene.player);
    scene.Run(1.5f);
    ASSERT_EQ(pool.CountActive(), 0);
    // With no coin left active after a round, the next round has to be served from returned coins;
    // a pool that made new ones instead would climb past the peak.
    ASSERT_LE(pool.CountAll(), peak);
  }
  EXPECT_LE(peak, 18);
  EXPECT_EQ(static_cast<int>(scene.coinsPoolContainer->children().size()), pool.CountAll());
}

TEST(SpawnCurrencyCommand, PlacesAFilledPileAtThePickupHeightWithItsCoinsAround) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  // The height is read when a pile is spawned, so a change after Start still counts: the requested
  // y of 3 gives way to 0.4, while x and z are kept.
  scene.enemyOptions->CurrencyPositionY = 0.4f;
  economy::CurrencyContainerView* pile = scene.SpawnPile(6, {5, 3, -2}, CurrencyType::Hard);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->Type(), CurrencyType::Hard);
  EXPECT_EQ(pile->CoinsCount(), 6);
  EXPECT_TRUE(pile->gameObject().activeSelf());
  EXPECT_EQ(pile->timeDistanceCurve.size(), 3u);  // the template's designer values
  const glm::vec3 p = pile->transform().position();
  EXPECT_FLOAT_EQ(p.x, 5.f);
  EXPECT_FLOAT_EQ(p.y, 0.4f);
  EXPECT_FLOAT_EQ(p.z, -2.f);
  scene.Run(1.f);
  for (int i = 0; i < pile->transform().childCount(); ++i) {
    const glm::vec3 local = pile->transform().GetChild(i).localPosition();
    EXPECT_NEAR(local.y, 0.f, 1e-4f);
    EXPECT_LE(glm::length(local), pile->spawnRadius + 1e-4f);
  }
  // A pile of nothing is made but never finishes.
  economy::CurrencyContainerView* empty = scene.SpawnPile(0);
  scene.Run(1.f);
  EconomyScene::Touch(*empty, *scene.player);
  scene.Run(1.f);
  platform::core::WeakRef<economy::CurrencyContainerView> emptyRef(empty);
  EXPECT_NE(emptyRef.Get(), nullptr);
}
