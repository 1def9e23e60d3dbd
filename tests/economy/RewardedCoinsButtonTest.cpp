// The rewarded coins button: its amounts up to the state's cap (the rule as a table), and the
// button itself on a small scene with game time run frame by frame: when it shows, what it
// offers at each showing, what a paid or failed video does, and the permanent mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FakeRemoteConfig.h"
#include "data/OfferRecords.h"
#include "data/RemoteConfigOptions.h"
#include "economy/RewardedCoinsAmount.h"
#include "economy/RewardedCoinsButtonMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/sdk/IAds.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "shared/ICurrencyService.h"
#include "support/AnalyticsStandIns.h"
#include "support/RecordingAds.h"
#include "support/SaveFacadeScene.h"

namespace {

using economy::RewardedCoinsAmount;

// One row of the amounts table: the first showing's amount, the cap and the growth per showing.
data::CoinsButtonStateInfo Entry(int first, int cap, int step) {
  data::CoinsButtonStateInfo e;
  e.CoinsMinMaxRange = {first, cap};
  e.StateIncrement = step;
  return e;
}

TEST(RewardedCoinsAmount, GrowsByTheIncrementPerShowingUpToTheCap) {
  // A row's index is its state. For state 0, showing 3 gives 100 + 3 * 50 = 250, and showing 40
  // would give 2100, so the cap of 300 holds. For state 1, showing 9 would add 18000000000, more
  // than a 32-bit int can carry, so the limit has to work without forming that sum in an int.
  const std::vector<data::CoinsButtonStateInfo> table = {Entry(100, 300, 50), Entry(10, 15, 2000000000)};
  const struct {
    bool inflation;
    int state;
    int showIdx;
    int expected;
  } cases[] = {
      {true, 0, 0, 100},  {true, 0, 1, 150}, {true, 0, 3, 250}, {true, 0, 4, 300},
      {true, 0, 40, 300}, {true, 1, 0, 10},  {true, 1, 9, 15},  // a huge increment stops at the cap, never wraps
      {false, 0, 3, 50},  {true, 7, 0, 50},  // inflation off, or no row for the state: the fixed amount
  };
  for (const auto& c : cases)
    EXPECT_EQ(RewardedCoinsAmount::Amount(c.inflation, 50, table, c.state, c.showIdx), c.expected)
        << "state " << c.state << ", showing " << c.showIdx << (c.inflation ? "" : ", no inflation");
}

class ButtonOptions : public data::RemoteConfigOptions {
 public:
  using RemoteConfigOptions::coinsButtonStateInfos;
  using RemoteConfigOptions::rewardedButtonCoinsDefaultAmount;
};

// Keeps one balance and ignores the currency type, so the tests check amounts and not currencies.
struct Wallet : shared::ICurrencyService {
  int soft = 0;
  int GetCurrency(shared::CurrencyType) const override { return soft; }
  void AddCurrency(shared::CurrencyType, int amount, bool) override { soft += amount; }
};

struct ButtonScene : test_support::SaveFacadeScene {
  testing_support::FakeRemoteConfig remote;
  platform::routines::RoutineRunner routines;
  platform::tween::TweenManager tweens;
  platform::ioc::ViewRegistry views;
  platform::ioc::MediationBinder mediation{in};
  testing_support::RecordingAds sdk;
  test_support::RecordingAdsManager ads;
  Wallet wallet;
  economy::RewardedCoinsButtonView* button = nullptr;
  platform::ui::Text* label = nullptr;
  economy::RewardedCoinsButtonMediator* mediator = nullptr;
  double now = 0;

  // Remote values are filled in before SetReady, and the services, signals and mediation are bound
  // before the button wakes near the end, because the mediator is fetched right after that. The
  // argument overrides remote values by key; with none given the button waits 60 s and grows by
  // the table.
  explicit ButtonScene(nlohmann::json remoteValues = nlohmann::json::object()) {
    routines.Install(world);
    tweens.Install(world);
    world.SetFacility<platform::ioc::ViewRegistry>(&views);
    remote.values = std::move(remoteValues);
    remote.SetReady();
    in.BindValue<platform::sdk::IRemoteConfig>(&remote);
    auto* options = world.CreateGameObject("RemoteOptions").AddComponent<ButtonOptions>();
    // The single row serves state 0; the 70 below is the amount used when inflation is off.
    options->coinsButtonStateInfos = {Entry(100, 300, 50)};
    options->rewardedButtonCoinsDefaultAmount = 70;
    options->OnBinding(in);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<platform::tween::TweenManager>(&tweens);
    in.BindValue<platform::sdk::IAds>(&sdk);
    in.BindValue<shared::IAdsManager>(&ads);
    in.BindValue<shared::ICurrencyService>(&wallet);
    in.BindSignal<shared::LevelPlayStartSignal>();
    in.BindSignal<shared::LevelPlayEndSignal>();
    mediation.Bind<economy::RewardedCoinsButtonView, economy::RewardedCoinsButtonMediator>();
    views.Attach(mediation);
    // Built inactive, as a scene fills its fields before the view wakes.
    platform::core::GameObject& o = world.CreateGameObject("RewardedCoinsButton");
    o.SetActive(false);
    label = world.CreateGameObject("Amount", &o.transform()).AddComponent<platform::ui::Text>();
    button = o.AddComponent<economy::RewardedCoinsButtonView>();
    button->amountText = label;
    o.SetActive(true);
    mediator = dynamic_cast<economy::RewardedCoinsButtonMediator*>(mediation.MediatorFor(*button));
  }
  // The runners are members of this struct and die before the base's world, so they are taken out
  // of it first.
  ~ButtonScene() {
    routines.Uninstall();
    tweens.Uninstall();
  }
  // Runs game time to `seconds` since the scene started, in 0.1 s frames.
  void RunTo(double seconds) {
    // The tolerance absorbs rounding in the summed 0.1 steps: ten of them make 0.9999999999999999,
    // and without it RunTo(1) would run an eleventh frame. The target counts from the scene's
    // start, so a time already passed runs nothing.
    while (now + 1e-6 < seconds) {
      world.Frame(0.1f);
      now += 0.1;
    }
  }
  bool Shown() const { return button->IsShown(); }
};

TEST(RewardedCoinsButton, ShowsAfterEachDelayWithAGrowingAmountUpToTheCap) {
  ButtonScene s;
  ASSERT_NE(s.mediator, nullptr);
  EXPECT_FALSE(s.Shown());
  // Showings start at 60, 180, 300, 420, 540 s and last 60 s each.
  const struct {
    double at;
    bool shown;
    const char* text;
  } steps[] = {{59, false, nullptr},  {61, true, "+100"},  {119, true, "+100"},
               {125, false, nullptr}, {181, true, "+150"}, {301, true, "+200"},
               {421, true, "+250"},   {541, true, "+300"}, {661, true, "+300"}};
  for (const auto& step : steps) {
    // Each check sits at least 1 s from a switch, so frame rounding cannot decide it. At 301 s the
    // third showing is on: 100 + 2 * 50 = 200.
    s.RunTo(step.at);
    EXPECT_EQ(s.Shown(), step.shown) << "at " << step.at << " s";
    if (step.text) {
      EXPECT_EQ(s.label->text, step.text) << "at " << step.at << " s";
    }
  }
}

TEST(RewardedCoinsButton, APaidVideoGrantsTheShownAmountAndStartsOverAFailedOneKeepsTheAmount) {
  ButtonScene s;
  s.RunTo(301);
  ASSERT_EQ(s.label->text, "+200");
  s.button->OnClick.Dispatch();
  EXPECT_FALSE(s.Shown());
  EXPECT_EQ(s.ads.requests, std::vector<std::string>{"rewarded rewarded_coins_button_ad"});
  s.sdk.paid.Dispatch("another_placement", 1);
  EXPECT_EQ(s.wallet.soft, 0) << "another popup's video pays nothing here";
  s.sdk.paid.Dispatch("rewarded_coins_button_ad", 1);
  // The first answer uses up the request, so the repeated one adds nothing and the balance stays
  // 200, not 400.
  s.sdk.paid.Dispatch("rewarded_coins_button_ad", 1);
  EXPECT_EQ(s.wallet.soft, 200) << "paid once";
  // Click and payment both came at 301 s, so the 60 s delay ends at 361 s: 360 is just before it,
  // 362 just after.
  s.RunTo(360);
  EXPECT_FALSE(s.Shown()) << "the full delay again";
  s.RunTo(362);
  EXPECT_EQ(s.label->text, "+100");

  // This click comes at 362 s, and after the failure the button is back by 423 s. Had the failed
  // showing counted, the label would read +150.
  s.button->OnClick.Dispatch();
  s.sdk.failed.Dispatch("rewarded_coins_button_ad");
  s.RunTo(423);
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.label->text, "+100") << "a failed video offers the same amount again";
  EXPECT_EQ(s.wallet.soft, 200);
}

TEST(RewardedCoinsButton, LevelEndHidesItAndTheNextLevelStartsTheAmountsOver) {
  ButtonScene s;
  s.RunTo(181);
  ASSERT_TRUE(s.Shown());
  // The second showing, due to last until 240 s, is cut off here, and the wait for the next one
  // does not run on: 219 s pass with nothing shown.
  s.in.Get<shared::LevelPlayEndSignal>()->Dispatch();
  EXPECT_FALSE(s.Shown());
  s.RunTo(400);
  EXPECT_FALSE(s.Shown()) << "no showing between levels";
  s.in.Get<shared::LevelPlayStartSignal>()->Dispatch();
  // The new level starts at 400 s, so the 60 s delay ends at 460 s, and the amount is the first
  // one again, not the next step of the old level.
  s.RunTo(461);
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.label->text, "+100");
}

TEST(RewardedCoinsButton, WithNoDelayAndNoInflationItStaysWithTheFixedAmount) {
  // A delay of 0 makes the button permanent, and inflation off picks the fixed 70 over the table's
  // 100.
  ButtonScene s({{"F_COINS_BUTTON_SHOWING_DELAY", 0}, {"B_COINS_RV_INFLATION", false}});
  s.RunTo(1);
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.label->text, "+70");
  s.in.Get<shared::LevelPlayEndSignal>()->Dispatch();
  s.in.Get<shared::LevelPlayStartSignal>()->Dispatch();
  // Neither the level change above nor this click takes the button away for good: it is shown at
  // 500 s although no video answer was sent.
  s.button->OnClick.Dispatch();
  s.RunTo(500);
  EXPECT_TRUE(s.Shown());
}

}  // namespace
