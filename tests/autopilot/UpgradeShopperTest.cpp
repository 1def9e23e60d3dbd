// The pilot's shopping rule on made-up screens: when he opens the upgrade popup, what he taps
// in it (equip the strongest weapon, buy what his coins pay, else close).
#include <gtest/gtest.h>

#include "autopilot/UpgradeShopper.h"

namespace autopilot {
namespace {

ScenePicture::Button Tap(const char* name) { return {name, {1, 1}, true}; }

ScenePicture Between(int coins) {
  ScenePicture p;
  p.valid = true;
  p.coins = coins;
  p.upgrade.openButton = Tap("UpgradePlayerButton");
  p.upgrade.badge = true;
  return p;
}

TEST(UpgradeShopper, OpensOnlyBetweenAttacksWithTheBadgeLitAndNoTowerToBuy) {
  struct Case {
    const char* name;
    bool badge, attack, popup, towerAffordable;
    bool opens;
  };
  const Case cases[] = {
      {"quiet, badge lit", true, false, false, false, true},   {"badge off", false, false, false, false, false},
      {"an attack on", true, true, false, false, false},       {"a popup up", true, false, true, false, false},
      {"a tower he can buy", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradeShopper shopper;
    ScenePicture p = Between(100);
    p.upgrade.badge = c.badge;
    p.popupOpen = c.popup;
    if (c.attack) p.enemies.push_back({{0, 0}, true, true});
    if (c.towerAffordable) p.towerSpots.push_back({{5, 5}, 1, 80, 7});
    EXPECT_EQ(shopper.ChooseOpen(p, 0) != nullptr, c.opens);
  }
  UpgradeShopper shopper;
  EXPECT_NE(shopper.ChooseOpen(Between(100), 0), nullptr);
  EXPECT_EQ(shopper.ChooseOpen(Between(100), 5), nullptr) << "not again before the revisit delay";
  EXPECT_NE(shopper.ChooseOpen(Between(100), 25), nullptr);
}

// The rifle he holds (top dps 180) and a machine gun; the bmg is still locked.
ScenePicture InPopup(int coins, int stagePrice, float ownDps, int ownPrice, float otherDps, float otherTop = 100,
                     int otherPrice = 500, bool otherStraight = false) {
  ScenePicture p = Between(coins);
  p.popupOpen = true;
  p.upgrade.open = true;
  p.upgrade.closeButton = Tap("CloseButton");
  p.upgrade.stageButton = Tap("Stage");
  p.upgrade.stagePrice = stagePrice;
  ScenePicture::UpgradeWeapon own{"rifle", false, true, ownDps, ownPrice, Tap("RifleUp"), Tap("RifleEquip"), 180};
  ScenePicture::UpgradeWeapon other{"mg",        false,          false,    otherDps,     otherPrice,
                                    Tap("MgUp"), Tap("MgEquip"), otherTop, otherStraight};
  ScenePicture::UpgradeWeapon locked{"bmg", true, false, 999, -1, Tap("BmgUp"), Tap("BmgEquip"), 999};
  p.upgrade.weapons = {own, other, locked};
  return p;
}

TEST(UpgradeShopper, InThePopupEquipsTheWeaponOfChoiceThenBuysWhatHisCoinsPayElseCloses) {
  struct Case {
    const char* name;
    ScenePicture picture;
    const char* taps;
  };
  const Case cases[] = {
      {"stronger now but with less to come: he keeps his rifle", InPopup(1000, 50, 40, 40, 70), "RifleUp"},
      {"more to come and stronger now: equipped (never a locked one)", InPopup(1000, 50, 60, 40, 70, 200), "MgEquip"},
      {"more to come but weaker now: its next level is bought, not his own", InPopup(1000, 600, 60, 40, 50, 200),
       "MgUp"},
      {"... before a cheaper stage", InPopup(1000, 30, 60, 40, 50, 200), "MgUp"},
      {"... but not when his coins fall short: the stage", InPopup(400, 30, 60, 40, 50, 200), "Stage"},
      {"the straight-firing gun is never chosen", InPopup(1000, 50, 60, 40, 70, 300, 500, true), "RifleUp"},
      {"the cheaper of stage and weapon level", InPopup(90, 90, 70, 40, 10), "RifleUp"},
      {"the stage when it is the cheaper", InPopup(40, 30, 70, 40, 10), "Stage"},
      {"nothing his coins pay: close", InPopup(39, 50, 70, 40, 10), "CloseButton"},
      {"video-only prices are not bought", InPopup(1000, -1, 70, -1, 10), "CloseButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradeShopper shopper;
    const ScenePicture::Button* b = shopper.Choose(c.picture, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, c.taps);
  }
  {
    // He holds the straight-firing gun (as a player may have left him): the rifle, weaker on
    // paper, is equipped.
    ScenePicture p = InPopup(1000, 50, 60, 40, 90, 300, 500, true);
    p.upgrade.weapons[0].selected = false;
    p.upgrade.weapons[1].selected = true;
    UpgradeShopper shopper;
    EXPECT_EQ(shopper.Choose(p, 0)->name, "RifleEquip");
  }
  {
    // A locked panel's mark is not his weapon, whatever it shows.
    ScenePicture p = InPopup(1000, 600, 60, 40, 50, 200);
    p.upgrade.weapons[2].selected = true;
    p.upgrade.weapons[2].dps = 10;
    UpgradeShopper shopper;
    EXPECT_EQ(shopper.Choose(p, 0)->name, "MgUp");
  }
  UpgradeShopper shopper;
  const ScenePicture rich = InPopup(100000, 10, 70, 10, 10);
  for (int i = 0; i < shopper.maxTapsPerVisit; ++i) EXPECT_EQ(shopper.Choose(rich, 0)->name, "Stage");
  EXPECT_EQ(shopper.Choose(rich, 0)->name, "CloseButton") << "a visit ends after a few taps";
}

// The upgrade tutorial frames the HUD button, then one weapon's panel: he taps what is framed,
// whatever else is going on, and never closes the popup before the upgrade (play stays stopped
// until then).
TEST(UpgradeShopper, FollowsTheUpgradeTutorialToTheFramedWeaponsUpgrade) {
  auto framing = [](ScenePicture p, glm::vec2 at) {
    p.tutorial.shown = true;
    p.tutorial.holeMin = at - glm::vec2(10);
    p.tutorial.holeMax = at + glm::vec2(10);
    return p;
  };
  {
    ScenePicture p = framing(Between(0), {1, 1});
    p.upgrade.badge = false;
    p.enemies.push_back({{0, 0}, true, true});
    UpgradeShopper shopper;
    ASSERT_NE(shopper.ChooseOpen(p, 0), nullptr) << "no badge, an attack on: the framed button still";
    EXPECT_EQ(shopper.ChooseOpen(framing(Between(0), {300, 300}), 0), nullptr) << "only inside the cut-out";
  }
  struct Case {
    const char* name;
    int coins;
    int price;  // of the framed machine gun level (-1: a video)
    bool ready;
    const char* taps;  // null: wait
  };
  const Case cases[] = {
      {"coins pay: the framed weapon, not the stronger one's equip", 1000, 500, true, "MgUp"},
      {"coins short: wait, do not close", 100, 500, true, nullptr},
      {"a video offered: take it", 0, -1, true, "MgUp"},
      {"the video not ready yet: wait", 0, -1, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenePicture p = InPopup(c.coins, 10, 10, 10, 70, 200);
    ScenePicture::UpgradeWeapon& mini = p.upgrade.weapons[1];  // the machine gun
    mini.upgrade.center = {200, 200};
    mini.upgrade.interactable = c.ready;
    mini.price = c.price;
    p = framing(p, {200, 200});
    UpgradeShopper shopper;
    const ScenePicture::Button* b = shopper.Choose(p, 0);
    if (!c.taps) {
      EXPECT_EQ(b, nullptr);
      continue;
    }
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, c.taps);
  }
}

}  // namespace
}  // namespace autopilot

namespace autopilot {
namespace {

// The weak player buys only towers: he never opens the popup himself, closes it if it is up,
// and still follows the upgrade tutorial, which holds the game until it is done.
TEST(UpgradeShopper, AShopperWhoBuysNoUpgradesOnlyFollowsTheTutorial) {
  UpgradeShopper shopper;
  shopper.buysUpgrades = false;
  EXPECT_EQ(shopper.ChooseOpen(Between(1000), 0), nullptr) << "badge lit, coins to spare";
  const ScenePicture open = InPopup(1000, 10, 10, 10, 70, 200);  // the button points into it
  const ScenePicture::Button* b = shopper.Choose(open, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name, "CloseButton");

  ScenePicture framed = Between(0);
  framed.tutorial.shown = true;
  framed.tutorial.holeMin = {0, 0};
  framed.tutorial.holeMax = {2, 2};
  EXPECT_NE(shopper.ChooseOpen(framed, 0), nullptr) << "the tutorial's framed button";
  ScenePicture p = InPopup(1000, 10, 10, 10, 70, 200);
  p.upgrade.weapons[1].upgrade.center = {200, 200};
  p.tutorial.shown = true;
  p.tutorial.holeMin = {190, 190};
  p.tutorial.holeMax = {210, 210};
  b = shopper.Choose(p, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name, "MgUp") << "the tutorial's upgrade";
}

}  // namespace
}  // namespace autopilot
