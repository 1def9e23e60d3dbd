// The camp in a state scene: hits lower its hit points and destroy it once (the lose effect
// starts), revival restores it, and standing on the pay spot repairs it with growing batches,
// then pays its next stage, which raises both maximum and current hit points and saves.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "campaign/StateTestScene.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/ui/Text.h"
#include "player/camp/PlayerCampMediator.h"
#include "player/camp/PlayerCampView.h"
#include "progression/StatsHelper.h"
#include "shared/ICoinWallet.h"
#include "shared/IPayCoinSource.h"

namespace player {
namespace {

using platform::core::GameObject;

// The balance is a bare int that tests set and read directly. RemoveSoft has no floor, so paying
// more than is held would show up as a negative balance.
struct Wallet : shared::ICoinWallet {
  int soft = 0;
  int SoftBalance() const override { return soft; }
  void RemoveSoft(int amount) override { soft -= amount; }
};

// No coin to fly: the camp pays all the same.
struct NoPayCoins : shared::IPayCoinSource {
  GameObject* TakePayCoin() override { return nullptr; }
  void ReturnPayCoin(GameObject&) override {}
};

// Builds a whole camp for each test: bindings, options and listeners first, then the scene, the
// save and last the camp object. Tests drive it with Hit and Stand and read the results from the
// wallet, the save, the texts and the recorded signals.
struct CampScene : campaign_test::StateScene {
  Wallet wallet;
  NoPayCoins payCoins;
  PlayerCampView* camp = nullptr;
  campaign::TriggerEventsSender* paySpot = nullptr;
  platform::ui::Text* coins = nullptr;
  platform::ui::Text* level = nullptr;
  std::vector<GameObject*> stageParts;  // what the second and third stages add to the model
  int loseEffects = 0;
  // Pairs of current and maximum hit points, in the order the signal reported them.
  std::vector<std::pair<float, float>> healthChanges;

  // campStage: the camp's saved hit-point stage.
  explicit CampScene(int campStage = 0) {
    in.BindValue<shared::ICoinWallet>(&wallet);
    in.BindValue<shared::IPayCoinSource>(&payCoins);
    in.Bind<progression::StatsHelper>();
    in.BindSignal<shared::OnPlayerCampAttackedSignal>();
    in.BindSignal<shared::LevelPlayStartSignal>();
    in.BindSignal<shared::SpawnCampTowerPointsSignal>();
    in.BindSignal<shared::ReviveBaseSignal>();
    in.BindSignal<shared::CampStatsUpdatedSignal>();
    in.BindSignal<shared::StartStateLoseEffectSignal>();
    in.BindSignal<shared::OnPlayerCampHealthChangeSignal>();
    mediation.Bind<PlayerCampView, PlayerCampMediator>();
    auto& options = *in.Get<data::PlayerOptions>();
    // Three hit-point values but two prices: 50 buys stage 1 and 80 buys stage 2. At stage 2 no
    // price is left, which is why the tests expect the text "MAX" there.
    options.CampStatsUpgradingStages = {{shared::CampStatsType::HitPoints, {200, 300, 400}, {50, 80}}};
    // One coin restores 2 hit points, so 100 missing hit points cost 50 coins.
    options.CoinHpReairValue = 2;
    options.MinMaxPayCoinStep = {1, 10};
    // With no delay between coins, only the hold and the frame steps pace the payments.
    options.PayCoinDelay = 0;
    signal<shared::StartStateLoseEffectSignal>().AddListener([this] { ++loseEffects; });
    signal<shared::OnPlayerCampHealthChangeSignal>().AddListener(
        [this](float current, float max) { healthChanges.emplace_back(current, max); });
    WriteCampTowerPoint();
    Build();
    // The save is filled in before the camp object exists, because the camp takes its stage and
    // price from it when it starts. The price of -1 means none is saved yet: the first test
    // expects the camp to replace it with 50.
    dataManager().SaveInfo()->CampStatsInfos =
        std::vector<data::CurrentCampStatsInfo>{{shared::CampStatsType::HitPoints, campStage, 0}};
    dataManager().SaveInfo()->SavedCampUpgradePrice = -1;

    // The object stays under construction until FinishConstruction below, so the camp's fields and
    // child objects are all set before it starts.
    GameObject& object = world.CreateGameObject("Camp", &home->transform(), nullptr, true);
    camp = object.AddComponent<PlayerCampView>();
    // The hold is short but longer than the 0.04 s the tests stand to show that nothing is paid
    // yet.
    camp->payDelayTime = 0.05f;
    paySpot = world.CreateGameObject("PaySpot", &object.transform()).AddComponent<campaign::TriggerEventsSender>();
    camp->triggerEventsSenders = {paySpot};
    coins = world.CreateGameObject("Coins", &object.transform()).AddComponent<platform::ui::Text>();
    camp->coinsText = coins;
    level = world.CreateGameObject("Level", &object.transform()).AddComponent<platform::ui::Text>();
    camp->levelText = level;
    for (const char* name : {"Walls", "Tower"})
      stageParts.push_back(&world.CreateGameObject(name, &object.transform()));
    camp->stageObjects = stageParts;
    world.FinishConstruction(object);
  }

  // An empty camp tower point template: the camp spawns one per placement node.
  void WriteCampTowerPoint() {
    const std::filesystem::path file = folder.path / "content" / "Prefabs" / "CampTowerPoint_Default.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "CampTowerPoint", "components": []})";
  }

  void Hit(float damage) { signal<shared::OnPlayerCampAttackedSignal>().Dispatch(damage); }
  // Rounds the time to the nearest whole number of frames and reports the player on the spot
  // before each one. It never sends the exit event, so calls in a row continue the same hold: 0.04
  // s and then 0.02 s together pass the 0.05 s needed.
  void Stand(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
      paySpot->OnTriggerStay(*player);
      world.Frame(kFrame);
    }
  }
};

// Follows the hit points 200, 100, -50. The third hit, of 10, must change nothing, and revival
// goes back to the full 200 rather than adding to the negative value.
TEST(CampPaySpot, DamageDestroysOnceAndReviveRestores) {
  CampScene f;
  EXPECT_EQ(f.gameModel().PlayerCamp(), f.camp);
  EXPECT_EQ(f.dataManager().SaveInfo()->SavedCampUpgradePrice, 50) << "a new save gets the first stage's price";
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), 200);

  f.Hit(100);
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), 100);
  ASSERT_FALSE(f.healthChanges.empty());
  EXPECT_EQ(f.healthChanges.back(), (std::pair<float, float>(100, 200)));
  EXPECT_EQ(f.coins->text, "50") << "repair price: 100 missing / 2 per coin";
  EXPECT_FALSE(f.camp->IsDestroyed());

  EXPECT_EQ(f.analytics().CountDesign("camp_destroy"), 0);
  // Starts at -1 so that a listener that never ran differs from one that ran and counted no
  // events.
  int destroyEventsAtLoseEffect = -1;
  // The count is taken inside the signal, because after Hit returns it would be 1 whichever of the
  // two came first.
  f.signal<shared::StartStateLoseEffectSignal>().AddListener(
      [&] { destroyEventsAtLoseEffect = f.analytics().CountDesign("camp_destroy"); });
  f.Hit(150);
  EXPECT_TRUE(f.camp->IsDestroyed());
  EXPECT_EQ(f.loseEffects, 1);
  EXPECT_EQ(destroyEventsAtLoseEffect, 1) << "reported before the lose effect starts";
  f.Hit(10);
  EXPECT_EQ(f.loseEffects, 1) << "a destroyed camp is not destroyed again";
  EXPECT_EQ(f.analytics().DesignTexts(), std::vector<std::string>{"camp_destroy:0:0:1"});
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), -50);

  f.signal<shared::ReviveBaseSignal>().Dispatch();
  EXPECT_FALSE(f.camp->IsDestroyed());
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), 200);
  EXPECT_EQ(f.healthChanges.back(), (std::pair<float, float>(200, 200)));
}

TEST(CampPaySpot, RepairsThenBuysTheNextStage) {
  CampScene f;
  auto shown = [&f] { return std::vector<bool>{f.stageParts[0]->activeSelf(), f.stageParts[1]->activeSelf()}; };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false})) << "the first stage is the bare camp";
  f.Hit(100);
  f.wallet.soft = 1000;
  f.Stand(0.04f);  // the hold: nothing yet
  EXPECT_EQ(f.wallet.soft, 1000);
  f.Stand(0.02f);
  // Half the hit points are missing, so the batch is 1 + 0.5 * (10 - 1) = 5.5, cut to 5. At 2 hit
  // points per coin that lifts 100 to 110.
  EXPECT_EQ(f.wallet.soft, 1000 - 5) << "half health: a batch of 5";
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), 110);
  // Each repair batch: P, the hit points reached, the camp's stage.
  EXPECT_EQ(f.analytics().DesignTexts(), std::vector<std::string>{"base_heal:0:0:1:110:0"});

  // Repair to full (45 more coins at most), then 1 + 10 + ... of the 50-coin stage.
  for (int i = 0; i < 200 && f.dataManager().SaveInfo()->CampStatsInfos->front().StageNum == 0; ++i) f.Stand(0.02f);
  // The loop above also ends after 200 rounds without a purchase; the assertion stops the test
  // there, before the checks that need stage 1.
  ASSERT_EQ(f.dataManager().SaveInfo()->CampStatsInfos->front().StageNum, 1);
  EXPECT_FLOAT_EQ(f.camp->MaxHitPoints(), 300);
  // Repair ended at 200 of 200, and the maximum's rise of 100 takes the camp to 300 of 300.
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), 300) << "the rise is added to the current hit points";
  EXPECT_EQ(f.dataManager().SaveInfo()->SavedCampUpgradePrice, 80);
  EXPECT_EQ(f.coins->text, "80");
  const int spent = 1000 - f.wallet.soft;
  // Repair batches are not capped by the repair price, so the last one may overshoot. A batch has
  // at most 10 coins and at least one is needed, so at most 9 are wasted and the total stays below
  // 110.
  EXPECT_GE(spent, 50 + 50) << "50 coins of repair (and a wasted rest) and exactly 50 of upgrade";
  EXPECT_LT(spent, 50 + 50 + 10);
  EXPECT_EQ(f.camp->Payment().FillProgress(), 0.f) << "a completed stage restarts the hold";
  EXPECT_EQ(shown(), (std::vector<bool>{true, false})) << "the camp grows with its stage";

  EXPECT_EQ(f.analytics().CountDesign("base_upgrade:"), 1);
  EXPECT_EQ(f.analytics().DesignTexts().back(), "base_upgrade:0:0:1:1") << "the new stage";
  EXPECT_EQ(f.analytics().DesignTexts()[f.analytics().DesignTexts().size() - 2], "base_heal:0:0:1:200:0")
      << "the repair to full came before it";

  f.Stand(2);
  EXPECT_EQ(f.dataManager().SaveInfo()->CampStatsInfos->front().StageNum, 2);
  EXPECT_EQ(f.analytics().DesignTexts().back(), "base_upgrade:0:0:1:2");
  EXPECT_EQ(f.coins->text, "MAX");
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  // Exactly 80 more, since upgrade batches are capped by the price still owed: 1, seven times 10,
  // then 9.
  EXPECT_EQ(1000 - f.wallet.soft, spent + 80);
  f.Stand(1);
  EXPECT_EQ(1000 - f.wallet.soft, spent + 80) << "at full health and the last stage the spot takes nothing";
}

TEST(CampPaySpot, StepOffAndTooFewCoins) {
  CampScene f;
  f.Hit(100);
  f.wallet.soft = 3;
  f.Stand(0.2f);
  // Half health asks for a batch of 5, but the balance caps it at 3, which restores 6 hit points:
  // 100 becomes 106.
  EXPECT_EQ(f.wallet.soft, 0) << "a short balance is spent";
  EXPECT_FLOAT_EQ(f.camp->CurrentHitPoints(), 106);
  f.paySpot->OnTriggerExit(*f.player);
  EXPECT_EQ(f.camp->Payment().FillProgress(), 0.f);
  // Coins are available again before the player returns, so only the restarted hold can keep the
  // balance at 100.
  f.wallet.soft = 100;
  f.Stand(0.04f);
  EXPECT_EQ(f.wallet.soft, 100) << "back on the spot: the hold starts again";
}

// A saved stage beyond the camp's table (a damaged or hacked save, up to int's limit) is a
// camp at its last stage: the top hit points, nothing more to buy, and no overflow on the way.
TEST(CampPaySpot, ASavedStageBeyondTheTableIsTheLastStage) {
  const struct {
    // The label shows the stage plus one, except at int's limit, where adding one would overflow
    // and the number stays as it is. Stage 2 is the last one in the table, the ordinary case
    // beside the two excessive ones.
    int stage;
    const char* label;
  } cases[] = {{2, "Level 3"}, {99, "Level 100"}, {std::numeric_limits<int>::max(), "Level 2147483647"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    CampScene f(c.stage);
    EXPECT_EQ(f.level->text, c.label);
    for (GameObject* part : f.stageParts) EXPECT_TRUE(part->activeSelf()) << "all the stages' parts";
    EXPECT_FLOAT_EQ(f.camp->MaxHitPoints(), 300) << "as at the last bought stage";
    EXPECT_EQ(f.coins->text, "MAX");
    f.wallet.soft = 1000;
    f.Stand(1);
    EXPECT_EQ(f.wallet.soft, 1000) << "nothing to repair and nothing to buy";
    // Takes the camp from 300 to 200, so any value above 200 afterwards comes from repair.
    f.Hit(100);
    f.Stand(1);
    EXPECT_GT(f.camp->CurrentHitPoints(), 200) << "repairs still work";
    EXPECT_LT(f.wallet.soft, 1000);
    // The saved number is left as loaded, not cut down to the last stage in the table.
    EXPECT_EQ(f.dataManager().SaveInfo()->CampStatsInfos->front().StageNum, c.stage);
  }
}

}  // namespace
}  // namespace player
