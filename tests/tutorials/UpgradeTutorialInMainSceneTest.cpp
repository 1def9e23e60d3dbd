// The upgrade tutorial in the shipped main scene, headless: a save past its state (first-play
// tutorial done) starts it as the game starts; the cut-out frames the HUD upgrade button,
// then the popup's first weapon panel; an upgrade ends it, resumes play and stores it, and it
// never shows again. A restart before the upgrade shows it again from the start. From the
// won state's request it waits for every popup to close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/MainContext.h"
#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/PlayerUpgradePopupView.h"
#include "progression/WeaponInfoPanel.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"
#include "support/WholeGameTest.h"
#include "tutorials/UpgradeTutorialEffectView.h"

namespace {

using shared::TutorialType;

class UpgradeTutorialInMainScene : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("upgrade_tutorial_scene");
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
  template <class T>
  T* Get() {
    return context_->injector().Get<T>();
  }
  // The save of a player who won the first two states: the tutorial's state is reached (with
  // the rifle's first upgrade's 40 coins, or what is given).
  void ReachTutorialState(int coins = 40) {
    data::SaveInfo* save = Get<data::DataManager>()->SaveInfo();
    save->DoneTutorials = {TutorialType::Basic_CurrencyCollecting, TutorialType::Basic};
    save->SavedStates = {{"State_1", 3}, {"State_2", 3}};
    save->SoftCount = coins;
    Get<data::DataManager>()->SaveToFile();
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
  tutorials::UpgradeTutorialEffectView* Overlay() {
    tutorials::UpgradeTutorialEffectView* found = nullptr;
    game_->world().ForEachObject([&](platform::core::GameObject& o) {
      if (auto* v = o.GetComponent<tutorials::UpgradeTutorialEffectView>()) found = v;
    });
    return found;
  }
  progression::PlayerUpgradePopupView* Popup() {
    progression::PlayerUpgradePopupView* found = nullptr;
    game_->world().ForEachObject([&](platform::core::GameObject& o) {
      if (auto* v = o.GetComponent<progression::PlayerUpgradePopupView>(); v && o.activeInHierarchy()) found = v;
    });
    return found;
  }
  platform::ui::Button* HudButton() {
    platform::core::GameObject* hud = game_->world().Find("UpgradePlayerButton");
    return hud ? hud->GetComponent<platform::ui::Button>() : nullptr;
  }
  static platform::ui::Rect ScreenRectOf(platform::core::GameObject& o) {
    return o.GetComponent<platform::ui::RectTransform>()->screenRect();
  }
  bool Done(TutorialType type) {
    const auto& done = Get<data::DataManager>()->SaveInfo()->DoneTutorials;
    return std::find(done.begin(), done.end(), type) != done.end();
  }
  bool Going() { return Get<data::IGameModel>()->IsGameGoing(); }
};

void ExpectSameRect(const platform::ui::Rect& a, const platform::ui::Rect& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1.f) << what;
  EXPECT_NEAR(a.y, b.y, 1.f) << what;
  EXPECT_NEAR(a.width, b.width, 1.f) << what;
  EXPECT_NEAR(a.height, b.height, 1.f) << what;
}

TEST_F(UpgradeTutorialInMainScene, ButtonThenWeaponPanelThenAnUpgradeEndsItForGood) {
  ASSERT_NO_FATAL_FAILURE(ReachTutorialState());
  platform::core::LogCapture log;
  Frames(1.f);
  tutorials::UpgradeTutorialEffectView* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->IsShown()) << "the state is reached: it starts with the game";
  EXPECT_EQ(overlay->CurrentStage(), 0);
  EXPECT_FALSE(Going()) << "play stops";
  ASSERT_NE(HudButton(), nullptr);
  ExpectSameRect(overlay->HoleScreenRect(), ScreenRectOf(HudButton()->gameObject()), "stage 0 frames the HUD button");

  ASSERT_TRUE(HudButton()->Click());
  Frames(1.f);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(overlay->CurrentStage(), 1);
  platform::core::GameObject* panelTarget = Popup()->TutorialMaskTarget();
  ASSERT_NE(panelTarget, nullptr);
  ExpectSameRect(overlay->HoleScreenRect(), ScreenRectOf(*panelTarget), "stage 1 frames the first weapon panel");

  // Closed without an upgrade: the overlay stays at stage 1, and a second opening keeps it.
  ASSERT_TRUE(Popup()->closeButton->Click());
  Frames(1.f);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(overlay->IsShown());
  EXPECT_EQ(overlay->CurrentStage(), 1);
  ASSERT_TRUE(HudButton()->Click());
  Frames(1.f);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(overlay->CurrentStage(), 1);
  EXPECT_FALSE(Done(TutorialType::Upgrade));

  // Coins for the first weapon's next level, and the upgrade.
  Get<shared::ICurrencyService>()->AddCurrency(shared::CurrencyType::Soft, 100000, false);
  Frames(0.2f);
  ASSERT_FALSE(Popup()->weaponPanels.empty());
  progression::WeaponInfoPanel* first = Popup()->weaponPanels.front();
  ASSERT_TRUE(first->upgradeButton->Click());
  Frames(0.5f);
  EXPECT_FALSE(overlay->IsShown());
  EXPECT_TRUE(Done(TutorialType::Upgrade));
  ASSERT_TRUE(Popup()->closeButton->Click());
  Frames(1.f);
  EXPECT_TRUE(Going()) << "play resumes";
  EXPECT_EQ(log.Errors(), 0) << log.Text();

  // Stored at once: a restart reads it and the tutorial never comes back, not even when asked.
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(1.f);
  EXPECT_TRUE(Done(TutorialType::Upgrade));
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->IsShown());
  Get<shared::StartUpgradeTutorialSignal>()->Dispatch();
  Frames(0.5f);
  EXPECT_FALSE(Overlay()->IsShown());
  EXPECT_TRUE(Going());
}

// A player with too few coins for the upgrade and no video (these runs have no ads) could
// never end it: play would stay stopped for ever. It waits, play going on, until he can.
TEST_F(UpgradeTutorialInMainScene, WithoutCoinsOrAVideoForTheUpgradeItWaitsUntilThePlayerCanPay) {
  ASSERT_NO_FATAL_FAILURE(ReachTutorialState(10));
  Frames(1.f);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->IsShown());
  EXPECT_TRUE(Going()) << "play goes on";
  Get<shared::ICurrencyService>()->AddCurrency(shared::CurrencyType::Soft, 30, false);
  Frames(0.5f);
  EXPECT_TRUE(Overlay()->IsShown()) << "40 coins: the rifle's upgrade can be bought";
  EXPECT_FALSE(Going());
}

TEST_F(UpgradeTutorialInMainScene, ARestartBeforeTheUpgradeShowsItAgainFromTheButton) {
  ASSERT_NO_FATAL_FAILURE(ReachTutorialState());
  Frames(1.f);
  ASSERT_TRUE(Overlay()->IsShown());
  ASSERT_TRUE(HudButton()->Click());
  Frames(1.f);
  ASSERT_EQ(Overlay()->CurrentStage(), 1);

  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(1.f);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Overlay()->IsShown());
  EXPECT_EQ(Overlay()->CurrentStage(), 0);
  EXPECT_FALSE(Going());
}

TEST_F(UpgradeTutorialInMainScene, BeforeItsStateOrBeforeTheFirstTutorialNothingStartsIt) {
  // A fresh game (first-play tutorial not done) and a save one state short of it.
  Frames(1.f);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->IsShown());
  data::SaveInfo* save = Get<data::DataManager>()->SaveInfo();
  save->DoneTutorials = {TutorialType::Basic_CurrencyCollecting, TutorialType::Basic};
  save->SavedStates = {{"State_1", 3}};
  Get<data::DataManager>()->SaveToFile();
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(1.f);
  EXPECT_FALSE(Overlay()->IsShown());
  EXPECT_TRUE(Going());
}

TEST_F(UpgradeTutorialInMainScene, TheWonStatesRequestWaitsForEveryPopupToClose) {
  Frames(1.f);
  Get<shared::ICurrencyService>()->AddCurrency(shared::CurrencyType::Soft, 100, false);  // it can be ended
  auto* views = Get<shared::IViewsManager>();
  views->ShowDialogPopup(shared::SceneViewType::PausePopup);
  Frames(0.5f);
  ASSERT_TRUE(views->HasDialogPopups());
  Get<shared::ShowUpgradeTutorialWhenPossibleSignal>()->Dispatch();
  Frames(1.f);
  EXPECT_FALSE(Overlay()->IsShown()) << "not under a popup";
  views->RemoveDialogPopup(shared::SceneViewType::PausePopup);
  for (int i = 0; i < 600 && views->HasDialogPopups(); ++i) Frames(1.f / 60);
  ASSERT_FALSE(views->HasDialogPopups());
  Frames(0.5f);
  EXPECT_TRUE(Overlay()->IsShown());
  EXPECT_EQ(Overlay()->CurrentStage(), 0);
}

}  // namespace
