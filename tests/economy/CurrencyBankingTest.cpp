/*
 * Follows money from a pile on the ground to the saved balance. A touch by an accepted tag sends
 * the coins flying; each landing credits that coin's units and raises the added and updated
 * signals, and the landing of the last coin writes the save. If the scene is torn down during the
 * flight, the coins still in the air are banked too, while untouched piles bring nothing. Tests of
 * a restart open another EconomyScene on the same DataFolder once the first one is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EconomyTestScene.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using economy_test::DataFolder;
using economy_test::EconomyScene;
using platform::core::GameObject;
using shared::CurrencyType;

namespace {

// A save in which the tutorial pile was already picked up, so the soft balance is read back.
void MarkTutorialDone(EconomyScene& scene) {
  scene.dataManager().AddDoneTutorial(shared::TutorialType::Basic_CurrencyCollecting, true);
}

// Reads the number as it is stored: only the data manager is initialised, so CurrencyManager's
// rule of ignoring the soft balance before the tutorial is done plays no part.
int SavedSoft(const DataFolder& folder) {
  EconomyScene restart(folder.path);
  restart.dataManager().Init();
  return restart.dataManager().SaveInfo()->SoftCount;
}

}  // namespace

TEST(CoinBanking, EachArrivingCoinAddsOneAndOnlyTheLastSaves) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  platform::core::LogCapture log;
  scene.Start();
  std::vector<int> addedAmounts;
  std::vector<int> balanceAtUpdate;
  scene.signal<shared::OnCurrencyAddedSignal>().AddListener([&](CurrencyType type, int amount) {
    EXPECT_EQ(type, CurrencyType::Soft);
    addedAmounts.push_back(amount);
  });
  scene.signal<shared::OnCurrencyAmountUpdatedSignal>().AddListener(
      [&](CurrencyType) { balanceAtUpdate.push_back(scene.Soft()); });
  std::vector<int> balanceAtSave;
  // The fault point serves as a probe here: it notes the balance when a write reaches its Renamed
  // step and returns false for every step. One entry of 5 therefore means one save, made after the
  // last credit.
  scene.storage.SetFaultPoint([&](platform::storage::WriteStep step) {
    if (step == platform::storage::WriteStep::Renamed) balanceAtSave.push_back(scene.Soft());
    return false;
  });

  economy::CurrencyContainerView* pile = scene.SpawnPile(5);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->CoinsCount(), 5);
  EXPECT_EQ(scene.Soft(), 0);  // nothing is credited while the coins lie on the ground
  scene.Run(1.f);
  // The reference is taken before the touch because the pile is destroyed once its last coin
  // lands, and the raw pointer must not be used after that.
  platform::core::WeakRef<economy::CurrencyContainerView> pileRef(pile);
  EconomyScene::Touch(*pile, *scene.player);
  scene.Run(2.f);

  EXPECT_EQ(scene.Soft(), 5);
  EXPECT_EQ(addedAmounts, std::vector<int>(5, 1));
  // The listener reads the balance itself, so this holds only if the credit is applied before the
  // signal goes out; the other order would give 0 to 4.
  EXPECT_EQ(balanceAtUpdate, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(balanceAtSave, std::vector<int>{5});
  EXPECT_EQ(pileRef.Get(), nullptr);  // the emptied pile is gone
  EXPECT_EQ(scene.pool().Pool(CurrencyType::Soft)->CountActive(), 0);
  // Five units made five coins, and all of them are back in the pool ready for the next pile.
  EXPECT_EQ(scene.pool().Pool(CurrencyType::Soft)->CountInactive(), 5);
  EXPECT_EQ(log.Errors(), 0);  // the pile and coin templates load cleanly
}

TEST(CoinBanking, ALockedPileWaitsAndOnlyThePlayerOrTheTruckCollect) {
  struct Case {
    const char* tag;
    bool collects;
  };
  // Each tag gets a fresh folder and scene, so the balance starts at 0 and no pile is left over
  // from the case before.
  for (Case c : {Case{"Player", true}, Case{"Truck", true}, Case{"Enemy", false}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    DataFolder folder;
    EconomyScene scene(folder.path);
    scene.Start();
    GameObject& toucher = scene.world.CreateGameObject("Toucher");
    toucher.tag = c.tag;
    economy::CurrencyContainerView* pile = scene.SpawnPile(3);
    ASSERT_NE(pile, nullptr);
    // Standing on the spawn spot: nothing happens while the pile is locked.
    EconomyScene::Touch(*pile, toucher);
    EXPECT_FALSE(pile->IsCollected());
    // Still locked after 0.3 s but open after 0.3 + 0.5 = 0.8 s. A touch during the lock is
    // dropped and not remembered, so the toucher has to be reported again later.
    scene.Run(0.3f);
    EconomyScene::Touch(*pile, toucher);
    EXPECT_FALSE(pile->IsCollected());
    scene.Run(0.5f);  // past the template's lock
    EconomyScene::Touch(*pile, toucher);
    EXPECT_EQ(pile->IsCollected(), c.collects);
    scene.Run(2.f);
    EXPECT_EQ(scene.Soft(), c.collects ? 3 : 0);
  }
}

TEST(CoinBanking, NoCoinCountsTwiceWhenTouchedAgainAndItsCoinsAreReused) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  int added = 0;
  scene.signal<shared::OnCurrencyAddedSignal>().AddListener([&](CurrencyType, int amount) { added += amount; });
  int expected = 0;
  for (int round = 0; round < 20; ++round) {
    economy::CurrencyContainerView* a = scene.SpawnPile(4, {1, 0, 0});
    scene.Run(0.8f);
    EconomyScene::Touch(*a, *scene.player);
    platform::core::WeakRef<economy::CurrencyContainerView> aRef(a);
    // Touched again every frame of the flight, while new piles take the coins that land.
    for (int frame = 0; frame < 90; ++frame) {
      // The pile disappears in the middle of these 90 frames, so it is looked up through the weak
      // reference on every frame.
      if (auto* live = aRef.Get()) EconomyScene::Touch(*live, *scene.player);
      // These piles are never touched and must add nothing. They are spawned during the flight so
      // that they can borrow coins the first pile has just given back; a late touch on that pile
      // must not credit such a coin again.
      if (frame == 10 || frame == 20) scene.SpawnPile(3, {-1, 0, 0});
      scene.world.Frame(EconomyScene::kFrame);
    }
    // Only the touched pile of 4 counts; the two piles of 3 stay on the ground, so round 0 ends at
    // 4 and round 19 at 80.
    expected += 4;
    ASSERT_EQ(scene.Soft(), expected) << "round " << round;
  }
  EXPECT_EQ(added, expected);
}

TEST(CoinBanking, AReloadDuringTheFlightKeepsWhatWasBankedAndWhatWasFlying) {
  DataFolder folder;
  int bankedBeforeReload = 0;
  {
    EconomyScene scene(folder.path);
    scene.Start();
    // Without this mark the restarts below would start with a soft balance of 0, whatever the save
    // holds.
    MarkTutorialDone(scene);
    scene.currencies().AddCurrency(CurrencyType::Soft, 7, true);
    economy::CurrencyContainerView* touched = scene.SpawnPile(12, {0, 0, 0});
    scene.SpawnPile(5, {3, 0, 0});  // never touched: it stays on the ground and is not money yet
    scene.Run(1.f);
    // The flight is stretched so that the reload lands in the middle of it.
    touched->timeDistanceCurve = {{0.f, 0.6f}, {100.f, 0.6f}};
    touched->timeErrorMinMax = {-0.5f, 0.5f};
    EconomyScene::Touch(*touched, *scene.player);
    while (touched->CollectedCurrencies() < 3) scene.world.Frame(EconomyScene::kFrame);
    // The 7 credited beforehand is taken off, leaving the units that came from the touched pile.
    bankedBeforeReload = scene.Soft() - 7;
    ASSERT_LT(bankedBeforeReload, 12);  // some coins are still in the air
    scene.Teardown();                   // the lost state reloads the game
  }
  EXPECT_GE(bankedBeforeReload, 3);
  // The expected 19 is the earlier 7 plus all 12 touched coins, landed or not; 24 would mean that
  // the untouched pile of 5 had been banked as well.
  EXPECT_EQ(SavedSoft(folder), 7 + 12);

  EconomyScene restart(folder.path);
  restart.Start();
  EXPECT_EQ(restart.Soft(), 7 + 12);
}

// A drop range of a million must not make a million objects: a pile makes at most
// maxCoinObjects coins, which carry the amount between them, to the unit.
TEST(CoinBanking, ABigPileMakesAHandfulOfCoinsThatCarryTheWholeAmount) {
  // The cases sit on both sides of the cap of 100 coins. 101 leaves a remainder of 1 and
  // 2147483647 one of 47 when shared among 100 coins, so a plain division that dropped the
  // remainder would fail here.
  const struct {
    int amount;
    int coins;
  } cases[] = {{99, 99}, {100, 100}, {101, 100}, {1'000'000, 100}, {2'147'483'647, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    DataFolder folder;
    EconomyScene scene(folder.path);
    scene.Start();
    // Wider than int, so that a credit too many on top of the largest amount shows up as a wrong
    // sum and does not overflow the counter.
    long long added = 0;
    int saves = 0;
    scene.signal<shared::OnCurrencyAddedSignal>().AddListener([&](CurrencyType, int amount) { added += amount; });
    scene.storage.SetFaultPoint([&](platform::storage::WriteStep step) {
      saves += step == platform::storage::WriteStep::Renamed;
      return false;
    });
    economy::CurrencyContainerView* pile = scene.SpawnPile(c.amount, {0, 0, 0}, CurrencyType::Hard);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->CoinsCount(), c.coins);
    EXPECT_EQ(scene.pool().Pool(CurrencyType::Hard)->CountActive(), c.coins);
    scene.Run(1.f);
    EconomyScene::Touch(*pile, *scene.player);
    scene.Run(2.f);
    EXPECT_EQ(scene.currencies().GetCurrency(CurrencyType::Hard), c.amount);
    EXPECT_EQ(added, c.amount);
    // The number of saves does not grow with the coins: 100 landings still write once.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(scene.dataManager().SaveInfo()->HardCount, c.amount);
  }
}

// Coins of a big pile still in the air when the scene goes away are banked with their units.
TEST(CoinBanking, AReloadDuringTheFlightOfABigPileKeepsItsWholeAmount) {
  DataFolder folder;
  {
    EconomyScene scene(folder.path);
    scene.Start();
    MarkTutorialDone(scene);
    // 100 coins share 1,000,003 units, which is 10,000 each and 3 over, so the coins cannot all
    // carry the same amount. Teardown has to bank what each flying coin really holds.
    economy::CurrencyContainerView* pile = scene.SpawnPile(1'000'003, {0, 0, 0});
    scene.Run(1.f);
    pile->timeDistanceCurve = {{0.f, 0.6f}, {100.f, 0.6f}};
    pile->timeErrorMinMax = {-0.5f, 0.5f};
    EconomyScene::Touch(*pile, *scene.player);
    while (pile->CollectedCurrencies() < 3) scene.world.Frame(EconomyScene::kFrame);
    ASSERT_LT(pile->CollectedCurrencies(), pile->CoinsCount());
    scene.Teardown();
  }
  EXPECT_EQ(SavedSoft(folder), 1'000'003);
}

TEST(CoinBanking, TheTutorialPileBringsTheStartingMoneyAndItsMarkWithTheLastCoin) {
  DataFolder folder;
  {
    EconomyScene scene(folder.path);
    scene.Start();
    scene.dataManager().SaveInfo()->SoftCount = 999;  // whatever the save says, a new player has 0
    scene.dataManager().SaveCurrencies();
  }
  {
    EconomyScene scene(folder.path);
    scene.Start();
    EXPECT_EQ(scene.Soft(), 0);
    // The last argument marks this as the tutorial pile; its 30 units come from the
    // DefaultGoldAmount the scene sets.
    economy::CurrencyContainerView* pile =
        scene.SpawnPile(scene.playerOptions->DefaultGoldAmount, {0, 0, 0}, CurrencyType::Soft, true);
    scene.Run(1.f);
    EconomyScene::Touch(*pile, *scene.player);
    scene.Run(2.f);
    EXPECT_EQ(scene.Soft(), 30);
  }
  EconomyScene restart(folder.path);
  restart.Start();
  // A saved soft balance is read back only when the tutorial mark is saved too, so getting 30 here
  // shows that both reached the file.
  EXPECT_EQ(restart.Soft(), 30);
}

TEST(CoinBanking, APileThatLostACoinIsNeitherFinishedNorSaved) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  economy::CurrencyContainerView* pile = scene.SpawnPile(3);
  scene.Run(1.f);
  // The coin is destroyed behind the pile's back, before the touch, so the pile still expects
  // three arrivals but can only get two.
  scene.world.DestroyImmediate(pile->transform().GetChild(0).gameObject());
  int saves = 0;
  scene.storage.SetFaultPoint([&](platform::storage::WriteStep step) {
    saves += step == platform::storage::WriteStep::Renamed;
    return false;
  });
  platform::core::LogCapture log;
  EconomyScene::Touch(*pile, *scene.player);
  scene.Run(2.f);
  EXPECT_TRUE(log.Contains("no longer exists"));
  EXPECT_EQ(scene.Soft(), 2);
  // The save belongs to the landing that completes the pile. With one coin missing that moment
  // never comes, so the two units are credited in memory only.
  EXPECT_EQ(saves, 0);
  platform::core::WeakRef<economy::CurrencyContainerView> pileRef(pile);
  EXPECT_NE(pileRef.Get(), nullptr);
}

TEST(CoinBanking, TheSoldierWalkingOntoThePileCollectsItThroughItsTriggerVolume) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  platform::physics::PhysicsWorld physics;
  physics.Install(scene.world);
  // Physics is installed and registered before the scene starts, so it is in place when the bodies
  // and trigger volumes below are created.
  scene.world.SetFacility(&physics);
  scene.Start();
  auto* body = scene.player->AddComponent<platform::physics::Rigidbody>();
  // The test moves the player through its transform, so the simulation must neither push the body
  // nor let it fall.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  scene.player->AddComponent<platform::physics::SphereCollider>()->SetRadius(0.4f);

  economy::CurrencyContainerView* pile = scene.SpawnPile(4, {0, 0, 0});
  scene.Run(1.f);
  // One second is past the pile's lock, so distance alone keeps it uncollected here.
  EXPECT_FALSE(pile->IsCollected());  // the player is still 20 m away
  // Walk in along x at 10 m/s.
  for (int frame = 0; frame < 180 && !pile->IsCollected(); ++frame) {
    glm::vec3 p = scene.player->transform().position();
    // One frame covers 10 / 60 m, so the 20 m take about 120 frames; the limit of 180 leaves room
    // to spare, and the clamp stops the player on the pile at x = 0.
    p.x = std::max(0.f, p.x - 10.f * EconomyScene::kFrame);
    scene.player->transform().SetPosition(p);
    scene.world.Frame(EconomyScene::kFrame);
  }
  EXPECT_TRUE(pile->IsCollected());
  scene.Run(2.f);
  EXPECT_EQ(scene.Soft(), 4);
  // The physics world is declared after the scene and so is destroyed before it. The scene's
  // objects must go while physics still exists, and only then may physics be detached; the scene's
  // destructor later finds nothing left to do.
  scene.Teardown();
  scene.world.SetFacility<platform::physics::PhysicsWorld>(nullptr);
  physics.Uninstall();
}
