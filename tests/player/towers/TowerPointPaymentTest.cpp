// Tower points in a state: the id from the state's order and the point's place among its
// siblings, building and upgrading stage by stage through the payment rule, the tower of each
// stage replacing the last one, and the saved stage and price read back on load.
#include <gtest/gtest.h>

#include <fstream>

#include "campaign/StateTestScene.h"
#include "campaign/TriggerEventsSender.h"
#include "data/CommonOptions.h"
#include "platform/ioc/Signal.h"
#include "player/soldier/IPlayer.h"
#include "player/towers/ITower.h"
#include "player/towers/TowerPointMediator.h"
#include "player/towers/TowerPointView.h"
#include "shared/ICoinWallet.h"
#include "shared/IPayCoinSource.h"

namespace player {
namespace {

using platform::core::GameObject;

// The balance has no lower limit, so a payment beyond what is there would show up as a negative
// number.
struct FakeWallet : shared::ICoinWallet {
  int soft = 0;
  int SoftBalance() const override { return soft; }
  void RemoveSoft(int amount) override { soft -= amount; }
};

// Hide() only sets a flag and the object stays in its container. The tests can thus still look at
// the towers that were replaced.
class FakeTower : public platform::core::Component, public ITower {
 public:
  bool hidden = false;
  void InitStatsValuesFromPrefab(float& damage, float& fireRate, shared::PrefabsManager&) override {
    damage = 1;
    fireRate = 1;
  }
  void Hide() override { hidden = true; }
  void SetCustomDamage(float) override {}
};

// The coins a paying point flies: made on demand, kept when they come back.
struct CoinBox : shared::IPayCoinSource {
  // Has to be set before the first coin is taken; TowerPointScene does so at the start of its
  // constructor.
  platform::core::World* world = nullptr;
  std::vector<GameObject*> idle;
  int taken = 0, returned = 0;
  // New and reused coins both add to the count, so taken minus returned is the number of coins in
  // the air. The coin that came back last is reused first.
  GameObject* TakePayCoin() override {
    ++taken;
    if (idle.empty()) return &world->CreateGameObject("Coin");
    GameObject* coin = idle.back();
    idle.pop_back();
    return coin;
  }
  void ReturnPayCoin(GameObject& coin) override {
    ++returned;
    coin.SetActive(false);
    idle.push_back(&coin);
  }
};

struct TowerPointScene : campaign_test::StateScene {
  FakeWallet wallet;
  CoinBox box;
  std::vector<std::string> upgradedIds;

  // Each stage's tower gets a template file holding a FakeTower, so buying a stage can create a
  // real object from content without the game's own prefabs.
  TowerPointScene() {
    box.world = &world;
    registry.Register<FakeTower>();
    for (const char* path : {"Prefabs/Towers/Cannon/DefaultTower", "Prefabs/Towers/Cannon/UpgradedTower_1",
                             "Prefabs/Towers/Cannon/UpgradedTower_2"}) {
      const std::filesystem::path file = folder.path / "content" / (std::string(path) + ".json");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << R"({"name": "Tower", "components": [{"type": "FakeTower"}]})";
    }
    in.BindValue<shared::ICoinWallet>(&wallet);
    in.BindValue<shared::IPayCoinSource>(&box);
    in.BindSignal<shared::TowerUpgradedSignal>();
    mediation.Bind<TowerPointView, TowerPointMediator>();
    in.Get<data::PlayerOptions>()->MinMaxPayCoinStep = {1, 10};
    in.Get<data::PlayerOptions>()->PayCoinDelay = 0;
    // Records one id per purchase, in order, so a test can check both how many upgrades were
    // announced and for which point.
    signal<shared::TowerUpgradedSignal>().AddListener([this](const std::string& id) { upgradedIds.push_back(id); });
  }

  // The default prices add up to 60, the sum the purchase test expects to leave the wallet.
  TowerPointView& AddPoint(const std::string& name,
                           std::vector<TowerUpgradingStageInfo> stages = {{10, shared::TowerType::Default},
                                                                          {20, shared::TowerType::Upgraded_1},
                                                                          {30, shared::TowerType::Upgraded_2}}) {
    // The object is appended to the state's children, and its index there becomes part of its id.
    // The order of AddPoint calls therefore decides the ids.
    GameObject& object = world.CreateGameObject(name, &state->transform(), nullptr, true);
    auto* view = object.AddComponent<TowerPointView>();
    view->payDelayTime = 0.05f;
    view->upgradingStages = std::move(stages);
    GameObject& towers = world.CreateGameObject("Towers", &object.transform());
    view->towersContainer = &towers;
    view->buildTrigger =
        world.CreateGameObject("Build", &object.transform()).AddComponent<campaign::TriggerEventsSender>();
    GameObject& spot = world.CreateGameObject("UpgradeSpot", &object.transform());
    view->upgradeTrigger =
        world.CreateGameObject("Upgrade", &spot.transform()).AddComponent<campaign::TriggerEventsSender>();
    world.FinishConstruction(object);
    state->towerPoints.push_back(&object);
    return *view;
  }

  // One physics step of the soldier standing on the spot that takes coins now.
  void Stand(TowerPointView& point) {
    // A point without a tower takes coins on the build trigger, later stages on the upgrade
    // trigger. The choice is made anew on each step, so a long stand moves to the other spot by
    // itself once the first tower is bought.
    campaign::TriggerEventsSender* spot =
        point.CurrentUpgradingStageNum() > 0 ? point.upgradeTrigger : point.buildTrigger;
    // An inactive spot gets no event, as with a real trigger. At the maximum stage the upgrade
    // spot is switched off, and only the frame runs.
    if (spot->gameObject().activeInHierarchy()) spot->OnTriggerStay(*player);
    world.Frame(kFrame);
  }
  void Stand(TowerPointView& point, float seconds) {
    // Adding 0.5 rounds to the nearest whole number of frames. With a frame of 1/60 s, 2 s gives
    // 120 steps even if the float division lands just below 120.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Stand(point);
  }
};

TEST(TowerPointPayment, IdIsStateOrderAndSiblingIndex) {
  TowerPointScene f;
  f.Build();
  // The number of children before the first point is added is the index that point will take.
  const int first = f.state->transform().childCount();
  TowerPointView& a = f.AddPoint("PointA");
  TowerPointView& b = f.AddPoint("PointB");
  EXPECT_EQ(a.Id(), "0_" + std::to_string(first));
  EXPECT_EQ(b.Id(), "0_" + std::to_string(first + 1));
}

// One unbroken stand has to carry the point through every stage, with no need to step off between
// purchases.
TEST(TowerPointPayment, BoughtAndUpgradedStageByStage) {
  TowerPointScene f;
  f.Build();
  TowerPointView& point = f.AddPoint("Point");
  f.wallet.soft = 1000;
  EXPECT_EQ(point.CurrentUpgradePrice(), 10);
  EXPECT_EQ(point.CurrentTowerObject(), nullptr);

  f.Stand(point, 2);
  ASSERT_EQ(point.CurrentUpgradingStageNum(), 3) << "three stages bought one after another";
  EXPECT_TRUE(point.IsUpgradedToMax());
  EXPECT_EQ(f.wallet.soft, 1000 - 60) << "every price paid exactly";
  EXPECT_EQ(f.upgradedIds, (std::vector<std::string>(3, point.Id())));
  // The stage being bought, counted from 0.
  EXPECT_EQ(f.analytics().DesignTexts(),
            (std::vector<std::string>{"tower_buy:" + point.Id() + ":0", "tower_buy:" + point.Id() + ":1",
                                      "tower_buy:" + point.Id() + ":2"}));
  ASSERT_NE(point.CurrentTowerObject(), nullptr);
  // All three are still there because FakeTower stays in the container after Hide(). The first two
  // must be hidden and the current one not.
  EXPECT_EQ(point.towersContainer->transform().childCount(), 3) << "one tower per stage";
  EXPECT_TRUE(point.towersContainer->transform().GetChild(0).gameObject().GetComponent<FakeTower>()->hidden);
  EXPECT_TRUE(point.towersContainer->transform().GetChild(1).gameObject().GetComponent<FakeTower>()->hidden);
  EXPECT_FALSE(point.CurrentTowerObject()->GetComponent<FakeTower>()->hidden);
  EXPECT_FALSE(point.upgradeTrigger->gameObject().activeInHierarchy()) << "no upgrade spot at the maximum";

  f.Stand(point, 0.5f);
  EXPECT_EQ(f.wallet.soft, 940) << "a point at the maximum takes no coins";
  // Reads the stage through the interface used for saving, which must agree with the view's own.
  const data::ITowerPointSaveView& saveView = point;
  EXPECT_EQ(saveView.CurrentUpgradingStageNum(), 3);
}

TEST(TowerPointPayment, TooFewCoinsStopsAndTheSavedStageLoads) {
  TowerPointScene f;
  f.Build();
  TowerPointView& point = f.AddPoint("Point");
  // The build takes 10 and the other 5 go towards the next price of 20, which leaves 15 to pay and
  // an empty wallet.
  f.wallet.soft = 10 + 5;  // the build and part of the first upgrade
  f.Stand(point, 1);
  ASSERT_EQ(point.CurrentUpgradingStageNum(), 1);
  EXPECT_EQ(point.CurrentUpgradePrice(), 15);
  EXPECT_EQ(f.wallet.soft, 0) << "too few coins: payment stops with the balance";
  const std::string id = point.Id();

  // Another point object with the same place reads the record, as after a restart.
  f.dataManager().SaveInfo()->SavedTowerInfos = {{id, 2, 40}};
  // The old point has to be gone from the state's children before the new one is added. Otherwise
  // the new one would get the next index, and with it another id that matches no record.
  f.world.DestroyImmediate(point.gameObject());
  TowerPointView& loaded = f.AddPoint("Point");
  ASSERT_EQ(loaded.Id(), id);
  EXPECT_EQ(loaded.CurrentUpgradingStageNum(), 2);
  // Stage 2 would ask for 30 by its own settings, so 40 can only have come from the record.
  EXPECT_EQ(loaded.CurrentUpgradePrice(), 40) << "the saved remaining price, not the stage's";
  ASSERT_NE(loaded.CurrentTowerObject(), nullptr) << "the tower of the last stage bought";
  // Loading creates just the tower of the saved stage, not those of the stages before it.
  EXPECT_EQ(loaded.towersContainer->transform().childCount(), 1);
  EXPECT_TRUE(loaded.upgradeTrigger->gameObject().activeInHierarchy());
}

TEST(TowerPointPayment, LeavingThePadRestartsTheHoldButKeepsThePrice) {
  TowerPointScene f;
  f.Build();
  // A single high price, so that 0.2 s of standing pays only part of it and something is left to
  // compare.
  TowerPointView& big = f.AddPoint("Big", {{100, shared::TowerType::Default}});
  f.wallet.soft = 1000;
  f.Stand(big, 0.2f);
  const int price = big.CurrentUpgradePrice();
  ASSERT_LT(price, 100);
  big.buildTrigger->OnTriggerExit(*f.player);
  EXPECT_EQ(big.FillProgress(), 0.f);
  // One long frame with nobody on the pad: no coins may be taken during it.
  f.world.Frame(1);
  EXPECT_EQ(big.CurrentUpgradePrice(), price);
  // A single step is shorter than the 0.05 s hold. If the hold had survived the exit, this step
  // would already take coins.
  f.Stand(big);
  EXPECT_EQ(big.CurrentUpgradePrice(), price) << "the hold starts again";
}

// The soldier as the pay spots see him: at rest, with a pay point above his head.
class StandingSoldier : public platform::core::Component, public IPlayer {
 public:
  platform::core::Transform* payPoint = nullptr;
  float CurrentSpeed() const override { return 0; }
  platform::core::Transform* PayPoint() const override { return payPoint; }
  // The interface wants a mutable transform from a const method. The cast is allowed because the
  // component itself is created non-const.
  platform::core::Transform& PlayerTransform() const override {
    return const_cast<StandingSoldier*>(this)->transform();
  }
  // The list is returned by reference, so it has to be a member that lives as long as the soldier;
  // a local empty vector would leave the reference dangling.
  const std::vector<campaign::IEnemy*>& EnemiesInAttackRange() const override { return none; }
  bool IsDead() const override { return false; }
  std::vector<campaign::IEnemy*> none;
};

TEST(TowerPointPayment, EveryPaidBatchSendsOneCoinThatLandsOnThePointAndGoesBack) {
  TowerPointScene f;
  CoinBox& box = f.box;
  // The soldier component and its pay point are set up before the object is registered as the
  // player and before Build(), so they are in place when the first coin leaves.
  auto* soldier = f.player->AddComponent<StandingSoldier>();
  soldier->payPoint = &f.world.CreateGameObject("PayPoint", &f.player->transform()).transform();
  soldier->payPoint->SetLocalPosition({0, 2, 0});
  f.in.Get<data::CommonOptions>()->SetPlayerObject(f.player);
  f.in.Get<data::PlayerOptions>()->PayCoinSpeed = 12;
  f.Build();
  TowerPointView& point = f.AddPoint("Point", {{30, shared::TowerType::Default}});
  point.transform().SetPosition({0, 0, 6});
  point.coinTarget = &f.world.CreateGameObject("CoinTarget", &point.transform());
  f.wallet.soft = 1000;

  f.Stand(point, 0.3f);
  ASSERT_GT(box.taken, 0);
  // The price is 30, so a coin for each unit would mean 30 of them. Fewer shows that one coin
  // stands for a batch of several units.
  EXPECT_LT(box.taken, 30) << "one coin a batch, not one a unit";
  const int flying = box.taken - box.returned;
  EXPECT_GT(flying, 0) << "coins are in the air for a while";
  // The frames run without trigger events from the soldier, giving the coins already sent time to
  // land.
  f.Frames(2);
  EXPECT_EQ(box.returned, box.taken) << "every coin lands and goes back to the pool";
  EXPECT_EQ(point.CurrentUpgradingStageNum(), 1);
  // The wallet is charged by the price alone, however many coins were flown.
  EXPECT_EQ(f.wallet.soft, 1000 - 30) << "the picture does not change what is paid";
}

}  // namespace
}  // namespace player
