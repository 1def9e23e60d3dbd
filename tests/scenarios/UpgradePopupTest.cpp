// The upgrade popup on the shipped content, as a player uses it: the HUD button opens it, a
// weapon's button pays its next level in coins, one beyond the coins waits for a video, a
// weapon above the player's level stays locked, equipping puts the weapon in the soldier's
// hand at once, and after closing the game and opening it again he still holds it, at the
// level bought.
#include <gtest/gtest.h>

#include <string>

#include "app/MainContext.h"
#include "data/DataManager.h"
#include "data/WeaponInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IAds.h"
#include "platform/ui/Button.h"
#include "player/soldier/PlayerCharacterView.h"
#include "player/weapons/BaseWeapon.h"
#include "progression/NewWeaponPopupView.h"
#include "progression/PlayerUpgradePopupView.h"
#include "progression/StatsHelper.h"
#include "progression/WeaponInfoPanel.h"
#include "shared/IAdsManager.h"
#include "shared/ICurrencyService.h"
#include "shared/popups/IViewsManager.h"
#include "support/WholeGameTest.h"

namespace {

class UpgradePopupTest : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("upgrade_popup");
    Boot();
  }
  // With advertisements, once a rewarded video is ready.
  void BootWithVideos() {
    options_.noAds = false;
    Boot();
    for (int i = 0; i < 600 && !Get<shared::IAdsManager>()->IsRewaredeAvailalble(); ++i) Frames(1.f / 60);
    ASSERT_TRUE(Get<shared::IAdsManager>()->IsRewaredeAvailalble());
  }
  template <class T>
  T* Get() {
    return context_->injector().Get<T>();
  }
  int Soft() { return Get<shared::ICurrencyService>()->GetCurrency(shared::CurrencyType::Soft); }
  player::PlayerCharacterView* Soldier() { return soldier_->GetComponent<player::PlayerCharacterView>(); }
  progression::PlayerUpgradePopupView* Popup() {
    progression::PlayerUpgradePopupView* found = nullptr;
    game_->world().ForEachObject([&](platform::core::GameObject& o) {
      if (auto* v = o.GetComponent<progression::PlayerUpgradePopupView>(); v && o.activeInHierarchy()) found = v;
    });
    return found;
  }
  progression::WeaponInfoPanel* Panel(const std::string& id) {
    for (auto* p : Popup()->weaponPanels)
      if (p->weaponInfo && p->weaponInfo->Id == id) return p;
    return nullptr;
  }
  void Open() {
    platform::core::GameObject* hud = game_->world().Find("UpgradePlayerButton");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->GetComponent<platform::ui::Button>()->Click());
    Frames(1.f);
    ASSERT_NE(Popup(), nullptr);
  }
  void Close() {
    ASSERT_TRUE(Popup()->closeButton->Click());
    Frames(1.f);
    EXPECT_EQ(Popup(), nullptr);
  }
};

TEST_F(UpgradePopupTest, BuyEquipAndRestartKeepTheWeaponInHand) {
  platform::core::LogCapture log;
  // Experience for the player's fourth level: the machine gun (level 4) is available, the
  // minigun (level 7) not.
  Get<data::DataManager>()->SaveInfo()->PlayerXp = 500;
  Get<shared::ICurrencyService>()->AddCurrency(shared::CurrencyType::Soft, 100 - Soft(), true);
  Open();
  progression::WeaponInfoPanel* machineGun = Panel("machine_gun");
  progression::WeaponInfoPanel* minigun = Panel("minigun");
  ASSERT_TRUE(machineGun && minigun);
  EXPECT_TRUE(minigun->lockedPanel->activeSelf());
  EXPECT_FALSE(minigun->upgradeButton->IsInteractable()) << "no video in this run: the unlock waits";
  EXPECT_FALSE(machineGun->lockedPanel->activeSelf());
  EXPECT_TRUE(machineGun->newObject->activeSelf()) << "never equipped";

  // 80 of 100 coins buy the machine gun's second level; the third (140) is beyond the rest.
  ASSERT_TRUE(machineGun->upgradeButton->Click());
  EXPECT_EQ(Soft(), 20);
  EXPECT_EQ(machineGun->currentLevelNum, 1);
  EXPECT_TRUE(machineGun->upgradeAdIcon->activeSelf());
  EXPECT_FALSE(machineGun->upgradeButton->Click()) << "too dear and no video: greyed";
  EXPECT_EQ(Soft(), 20);

  ASSERT_TRUE(machineGun->selectButton->Click());
  auto* weapon = dynamic_cast<player::BaseWeapon*>(Soldier()->CurrentWeapon());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Info()->Id, "machine_gun") << "in his hand before the popup closes";
  EXPECT_TRUE(machineGun->selectedObject->activeSelf());
  EXPECT_FALSE(Panel("assault")->selectedObject->activeSelf());
  Close();

  Boot();
  weapon = dynamic_cast<player::BaseWeapon*>(Soldier()->CurrentWeapon());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Info()->Id, "machine_gun");
  EXPECT_EQ(weapon->WeaponObject().name, "MachineGun");
  // Its second level's rate: 8.8 shots a second.
  EXPECT_NEAR(weapon->ReloadTime(), 1.f / 8.8f, 1e-4f);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// A locked weapon is unlocked by a video: only the paid-out event of the weapon placement
// grants it, at level 0 and not equipped; a payment after the popup has closed grants nothing.
TEST_F(UpgradePopupTest, AVideoUnlocksALockedWeaponOnlyOnItsOwnPayment) {
  BootWithVideos();
  Open();
  platform::sdk::IAds& ads = *game_->world().Facility<platform::sdk::IAds>();
  progression::WeaponInfoPanel* bmg = Panel("bmg");
  ASSERT_TRUE(bmg->lockedPanel->activeSelf());
  ASSERT_TRUE(bmg->upgradeButton->Click());
  ads.OnRewardedPaid().Dispatch("rewarded_upgrade_stage", 1);
  ads.OnRewardedPaid().Dispatch("additional_rewarded_name", 1);
  EXPECT_TRUE(bmg->lockedPanel->activeSelf()) << "another placement's payment";
  ads.OnRewardedPaid().Dispatch("rewarded_upgrade_weapon", 1);
  EXPECT_FALSE(bmg->lockedPanel->activeSelf());
  EXPECT_EQ(bmg->currentLevelNum, 0);
  EXPECT_FALSE(bmg->selectedObject->activeSelf()) << "unlocked, not equipped";
}

TEST_F(UpgradePopupTest, AVideoPaidAfterThePopupClosedGrantsNothing) {
  BootWithVideos();
  Open();
  platform::sdk::IAds& ads = *game_->world().Facility<platform::sdk::IAds>();
  const int stage = Get<data::DataManager>()->SaveInfo()->PlayerUpgradingStage;
  ASSERT_TRUE(Popup()->levelUpgradeButton->Click());
  Popup()->closeButton->Click();
  ads.OnRewardedPaid().Dispatch("rewarded_upgrade_stage", 1);
  EXPECT_EQ(Get<data::DataManager>()->SaveInfo()->PlayerUpgradingStage, stage);
}

// The new-weapon popup, opened as a level-up opens it: its upgrade button buys the next level
// with coins (and greys once the coins fall short), its equip button puts the weapon in the
// soldier's hand and closes it.
TEST_F(UpgradePopupTest, TheNewWeaponPopupUpgradesAndEquipsItsWeapon) {
  platform::core::LogCapture log;
  Get<data::DataManager>()->SaveInfo()->PlayerXp = 500;
  Get<shared::ICurrencyService>()->AddCurrency(shared::CurrencyType::Soft, 100 - Soft(), true);
  const data::WeaponInfo* pistol = Get<progression::StatsHelper>()->FindWeaponInfo("pistol");
  ASSERT_NE(pistol, nullptr);
  Get<shared::IViewsManager>()->ShowDialogPopup(shared::SceneViewType::NewWeaponPopup, pistol);
  Frames(1.f);
  progression::NewWeaponPopupView* view = nullptr;
  game_->world().ForEachObject([&](platform::core::GameObject& o) {
    if (auto* v = o.GetComponent<progression::NewWeaponPopupView>(); v && o.activeInHierarchy()) view = v;
  });
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->weaponNameText->text, pistol->Name);
  EXPECT_EQ(view->priceText->text, "30");
  ASSERT_TRUE(view->upgradeButton->Click());
  ASSERT_TRUE(view->upgradeButton->Click());
  EXPECT_EQ(Soft(), 10);
  EXPECT_EQ(Get<progression::StatsHelper>()->GetSavedWeaponLevel("pistol"), 2);
  EXPECT_FALSE(view->upgradeButton->IsInteractable()) << "the third level costs 100";
  ASSERT_TRUE(view->equipButton->Click());
  auto* weapon = dynamic_cast<player::BaseWeapon*>(Soldier()->CurrentWeapon());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Info()->Id, "pistol");
  Frames(1.f);
  EXPECT_EQ(game_->world().GetSceneByName("NewWeaponPopup"), nullptr);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
