// The win and lose popups over their scenes in a headless game with the small main scene:
// the win reward is paid once on showing and once more for a watched video, a failed video
// keeps the popup, no video leaves the button disabled and saying so; the lose popup's "No
// thanks" respawns the soldier early in the campaign and loses the attempt later, and a video
// result that arrives after it closed changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "campaign/EnemiesStateView.h"
#include "campaign/IEnemyState.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/IAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"
#include "shared/popups/RewardedButtonWait.h"
#include "shared/popups/SceneViewInfo.h"
#include "support/PopupTestGame.h"

namespace campaign {
namespace {

using shared::SceneViewType;

// Set on the state as its win reward and matched exactly by the flying-coins listener, so coins
// for another amount go uncounted. Paid once, the balance is start + 120; with a watched video it
// is start + 240.
constexpr int Reward = 120;
// Opens with a comma because it is appended to the fields PopupSceneJson writes, and ends on a
// field, so each popup's own part must open with a comma too. The 0.5 delay is what the tests wait
// out before clicking "No thanks".
constexpr const char* Refs = R"(, "noThanksGroup": {"ref": "noThanksGroup"}, "noThanksButton": {"ref": "noThanks"},
  "loadingIcon": {"ref": "loadingIcon"}, "adIcon": {"ref": "adIcon"}, "noThanksDelay": 0.5)";

// Each test gets a fresh fixture, so one booted game and counters at zero. The tests open a popup
// through the views manager, press its buttons, play the ad service's part by dispatching its
// signals, and then read the counters and the balance.
struct StatePopups : ::testing::Test {
  test_support::PopupTestGame game;
  EnemiesStateView* state = nullptr;
  int playStarts = 0, flyingCoins = 0, offers = 0, losses = 0, respawns = 0, revives = 0;

  void SetUp() override {
    game.WriteScene("StateWinPopup", test_support::PopupSceneJson("StateWinPopupView", std::string(Refs) + R"(,
      "rewardButton": {"ref": "reward"}, "rewardButtonLabel": {"ref": "rewardLabel"},
      "rewardAmountText": {"ref": "rewardAmount"}, "changeColorCycles": 1, "changeColorTime": 0.1)"));
    game.WriteScene("StateLosePopup", test_support::PopupSceneJson("StateLosePopupView", std::string(Refs) + R"(,
      "reviveButton": {"ref": "revive"}, "reviveButtonLabel": {"ref": "reviveLabel"})"));
    game.Boot();
    // The world has its main scene only after Boot, and the reward must be set before a popup is
    // shown, since the win popup pays during its opening frames.
    state = game.world().Find("State")->GetComponent<EnemiesStateView>();
    state->winRewardAmount = Reward;
    game.Get<shared::LevelPlayStartSignal>()->AddListener([this] { ++playStarts; });
    game.Get<shared::ShowFlyingCurrencyEffectSignal>()->AddListener(
        [this](shared::CurrencyType type, int amount, platform::core::GameObject*) {
          if (type == shared::CurrencyType::Soft && amount == Reward) ++flyingCoins;
        });
    // Offers are asked for in several cases; only the one for a closing win popup counts here.
    game.Get<shared::TryShowOfferPopupSignal>()->AddListener([this](shared::ShowingOrderPopupCase c) {
      if (c == shared::ShowingOrderPopupCase::OnStateWinPopupClose) ++offers;
    });
    game.Get<shared::ProcessStateLoseSignal>()->AddListener([this] { ++losses; });
    game.Get<shared::RespawnPlayerSignal>()->AddListener([this] { ++respawns; });
    game.Get<shared::ReviveBaseSignal>()->AddListener([this] { ++revives; });
    // Read after the boot, so the tests compare against whatever balance the game starts with
    // instead of assuming zero.
    start = Soft();
  }

  int Soft() { return game.Get<shared::ICurrencyService>()->GetCurrency(shared::CurrencyType::Soft); }
  // Gives null both when the object isn't found and when it has no Button, so a caller can't tell
  // the two apart.
  platform::ui::Button* ButtonIn(const char* scene, const char* name) {
    platform::core::GameObject* o = game.InScene(scene, name);
    return o ? o->GetComponent<platform::ui::Button>() : nullptr;
  }
  platform::sdk::IAds& Ads() { return *game.world().Facility<platform::sdk::IAds>(); }
  // The payload is handed over as the IEnemyState interface, not as the view. The frames give the
  // popup's scene time to open, because the tests look up its buttons straight afterwards.
  void ShowWin() {
    game.Get<shared::IViewsManager>()->ShowDialogPopup(SceneViewType::StateWinPopup, static_cast<IEnemyState*>(state));
    game.Frames(3);
  }
  void ShowLose() {
    game.Get<shared::IViewsManager>()->ShowDialogPopup(SceneViewType::StateLosePopup);
    game.Frames(3);
  }
  // The player presses the video button as if a video were ready (this build has none).
  void PressVideo(const char* scene, const char* name) {
    // A failed ASSERT leaves only this helper: the calling test carries on, and its later checks
    // fail as well.
    platform::ui::Button* b = ButtonIn(scene, name);
    ASSERT_TRUE(b);
    // Without a video the button stays off and the click would not be accepted, so it is forced on
    // just before the press.
    b->interactable = true;
    ASSERT_TRUE(b->Click());
  }
  // Writes into the options record the running game has bound, so the next decline sees the new
  // number. With the campaign at state 0, 1 makes a decline respawn the soldier and 0 makes it
  // lose the attempt.
  void SetDeathEnablingState(int n) {
    game.game->content().ReadRecord(*game.Get<data::RemoteConfigOptions>(),
                                    nlohmann::json{{"playerDeathEnablingStateNum", n}}, "test");
  }

  int start = 0;
};

// Follows the decline step by step: payment while opening, coins once shown, play started inside
// the click itself (no frame runs before that check), and the offer asked for only as the scene
// goes.
TEST_F(StatePopups, DecliningTheDoubleRewardPaysOnceAndHandsPlayOn) {
  ShowWin();
  EXPECT_EQ(Soft(), start + Reward) << "paid as it opens";
  EXPECT_EQ(flyingCoins, 0) << "the coins fly once it is shown";
  platform::ui::Button* noThanks = ButtonIn("StateWinPopup", "NoThanksButton");
  EXPECT_FALSE(noThanks->IsInteractable()) << "not before its delay";
  game.Seconds(1.2f);
  EXPECT_EQ(flyingCoins, 1);
  ASSERT_TRUE(noThanks->Click());
  EXPECT_EQ(playStarts, 1);
  game.Seconds(1.f);
  EXPECT_EQ(game.world().GetSceneByName("StateWinPopup"), nullptr);
  EXPECT_EQ(offers, 1) << "asked when the popup goes";
  EXPECT_EQ(Soft(), start + Reward);
  // Checked again after the scene is gone, because closing must not start play a second time.
  EXPECT_EQ(playStarts, 1);
}

TEST_F(StatePopups, AWatchedVideoPaysTheRewardTwiceInAll) {
  ShowWin();
  game.Seconds(1.f);
  PressVideo("StateWinPopup", "RewardButton");
  // The press alone pays nothing; the balance moves only when the ad service reports the video as
  // paid.
  EXPECT_EQ(Soft(), start + Reward);
  Ads().OnRewardedPaid().Dispatch("additional_rewarded_name", 1);
  EXPECT_EQ(Soft(), start + 2 * Reward);
  EXPECT_EQ(playStarts, 1);
  // No frame has run since the first payment, so the popup itself must refuse the repeat rather
  // than being saved by its scene having gone.
  Ads().OnRewardedPaid().Dispatch("additional_rewarded_name", 1);
  EXPECT_EQ(Soft(), start + 2 * Reward) << "one video, one payment";
  game.Seconds(1.f);
  EXPECT_EQ(game.world().GetSceneByName("StateWinPopup"), nullptr);
}

// A failure ends the wait for that video, so a later payment under the same name finds nobody
// waiting. The popup stays usable, and declining still starts play.
TEST_F(StatePopups, AFailedVideoKeepsTheWinPopup) {
  ShowWin();
  game.Seconds(1.f);
  PressVideo("StateWinPopup", "RewardButton");
  Ads().OnRewardedFailed().Dispatch("additional_rewarded_name");
  Ads().OnRewardedPaid().Dispatch("additional_rewarded_name", 1);
  game.Seconds(1.f);
  EXPECT_EQ(Soft(), start + Reward) << "a payment after the failure is not ours";
  EXPECT_EQ(playStarts, 0);
  EXPECT_NE(game.world().GetSceneByName("StateWinPopup"), nullptr);
  EXPECT_TRUE(ButtonIn("StateWinPopup", "NoThanksButton")->Click());
  EXPECT_EQ(playStarts, 1);
}

// Both popups go through the same wait in one game, so the first must be declined and closed
// before the second opens. Only the win popup pays, which leaves the total at start + 120.
TEST_F(StatePopups, WithoutAVideoTheButtonsStayOffAndSaySo) {
  SetDeathEnablingState(1);  // declining only respawns: the game stays
  for (const char* scene : {"StateWinPopup", "StateLosePopup"}) {
    const bool win = std::string(scene) == "StateWinPopup";
    if (win)
      ShowWin();
    else
      ShowLose();
    platform::ui::Button* video = ButtonIn(scene, win ? "RewardButton" : "ReviveButton");
    platform::ui::Text* text = game.InScene(scene, win ? "RewardButton" : "ReviveButton")
                                   ->transform()
                                   .Find("Label")
                                   ->gameObject()
                                   .GetComponent<platform::ui::Text>();
    // One second in, the button is still waiting: loading icon on, ad icon off, label unchanged. A
    // further 2.5 seconds makes 3.5 in all, by which time the wait must have given up and changed
    // the label.
    game.Seconds(1.f);
    EXPECT_FALSE(video->IsInteractable()) << scene;
    EXPECT_TRUE(game.InScene(scene, "LoadingIcon")->activeSelf()) << scene;
    EXPECT_FALSE(game.InScene(scene, "AdIcon")->activeSelf()) << scene;
    EXPECT_EQ(text->text, "Go") << scene;
    game.Seconds(2.5f);
    EXPECT_EQ(text->text, shared::RewardedButtonWait::NoVideoText) << scene;
    EXPECT_FALSE(video->IsInteractable()) << scene;
    ASSERT_TRUE(ButtonIn(scene, "NoThanksButton")->Click()) << scene;
    game.Seconds(1.f);
  }
  EXPECT_EQ(Soft(), start + Reward) << "the win reward only";
}

TEST_F(StatePopups, DecliningTheLosePopupRespawnsEarlyAndLosesLater) {
  struct Case {
    int playerDeathEnablingStateNum;  // the campaign is at state 0
    bool loses;
  };
  // The losing case has to stay last, since the loop ends with it.
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    SetDeathEnablingState(c.playerDeathEnablingStateNum);
    // Both cases share one game, so counts left from the previous case would spoil the checks.
    losses = respawns = 0;
    ShowLose();
    game.Seconds(1.f);
    ASSERT_TRUE(ButtonIn("StateLosePopup", "NoThanksButton")->Click());
    EXPECT_EQ(losses, c.loses ? 1 : 0) << c.playerDeathEnablingStateNum;
    EXPECT_EQ(respawns, c.loses ? 0 : 1) << c.playerDeathEnablingStateNum;
    if (c.loses) break;  // the attempt is over: the game reloads from here
    game.Seconds(1.f);
    EXPECT_EQ(game.world().GetSceneByName("StateLosePopup"), nullptr);
  }
}

// The results arrive right after the decline with no frame in between, so the popup must ignore
// them from the moment it closes, not from when its scene is unloaded.
TEST_F(StatePopups, AVideoResultAfterTheLosePopupClosedIsIgnored) {
  SetDeathEnablingState(1);
  ShowLose();
  game.Seconds(1.f);
  PressVideo("StateLosePopup", "ReviveButton");
  ASSERT_TRUE(ButtonIn("StateLosePopup", "NoThanksButton")->Click());
  EXPECT_EQ(respawns, 1);
  Ads().OnRewardedPaid().Dispatch("revive_base", 1);
  Ads().OnRewardedFailed().Dispatch("revive_base");
  EXPECT_EQ(revives, 0);
  EXPECT_EQ(respawns, 1);
  EXPECT_EQ(losses, 0);
}

TEST_F(StatePopups, ThePopupsRemovalRunsOnceAndOnlyForItsOwnScene) {
  ShowWin();
  platform::core::Scene* own = game.world().GetSceneByName("StateWinPopup");
  ASSERT_NE(own, nullptr);
  // Same view type as the popup's own, but another scene: the popup has to compare scenes, because
  // matching on the type would make it ask for an offer here.
  shared::SceneViewInfo other{SceneViewType::StateWinPopup, game.world().GetSceneByName("MainScene"), {}, true};
  shared::SceneViewInfo mine{SceneViewType::StateWinPopup, own, {}, true};
  auto* unloading = game.Get<shared::OnSceneViewUnloadingStartedSignal>();
  unloading->Dispatch(&other);
  EXPECT_EQ(offers, 0);
  unloading->Dispatch(&mine);
  // The repeat must leave the count at 1, so the removal work can't depend on the signal coming
  // just once.
  unloading->Dispatch(&mine);
  EXPECT_EQ(offers, 1);
}

TEST_F(StatePopups, AWatchedReviveVideoRevivesOnce) {
  ShowLose();
  game.Seconds(1.f);
  PressVideo("StateLosePopup", "ReviveButton");
  Ads().OnRewardedPaid().Dispatch("revive_base", 1);
  Ads().OnRewardedPaid().Dispatch("revive_base", 1);
  EXPECT_EQ(revives, 1);
  // Neither count can go below zero, so a zero sum means that neither happened.
  EXPECT_EQ(losses + respawns, 0);
}

}  // namespace
}  // namespace campaign
