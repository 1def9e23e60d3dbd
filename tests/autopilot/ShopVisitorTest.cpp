// When the pilot presses the shop and rewarded coins buttons, on made-up screens.
#include <gtest/gtest.h>

#include "autopilot/ShopVisitor.h"

namespace autopilot {
namespace {

// A button not asked for keeps its default value, which stands for one not on the screen; attack
// adds one attacking enemy.
ScenePicture Play(bool shop, bool coins, bool attack = false) {
  ScenePicture p;
  p.valid = true;
  if (shop) p.shopButton = {"ShopButton", {600, 200}, true};
  if (coins) p.coinsButton = {"RewardedCoinsButton", {600, 700}, true};
  if (attack) p.enemies.push_back({{0, 0}, true, true});
  return p;
}

TEST(ShopVisitor, OpensTheShopBetweenAttacksNowAndThenAndTakesTheCoinsButtonWhenItShows) {
  ShopVisitor v;
  v.firstVisit = 10;
  v.revisitDelay = 100;
  v.coinsRetry = 5;
  v.coinsNotice = 1;
  // The steps share one visitor and must run in this order. The coins button appears at 59 and is
  // pressed at 60 after the notice time of 1, even during an attack; the retry of 5 rules out 62
  // and allows 66. The shop, visited at 11, is due again by 200 but waits for the attack to end.
  const struct {
    const char* name;
    ScenePicture screen;
    float time;
    const char* expected;
  } steps[] = {
      {"too early", Play(true, false), 0, nullptr},
      {"first visit", Play(true, false), 11, "ShopButton"},
      {"just been", Play(true, false), 50, nullptr},
      {"coins button appears", Play(true, true, true), 59, nullptr},
      {"coins button noticed", Play(true, true, true), 60, "RewardedCoinsButton"},
      {"coins again too soon", Play(false, true), 62, nullptr},
      {"coins again", Play(false, true), 66, "RewardedCoinsButton"},
      {"not during an attack", Play(true, false, true), 200, nullptr},
      {"after the attack", Play(true, false), 201, "ShopButton"},
  };
  for (const auto& s : steps) {
    const ScenePicture::Button* b = v.ChooseOpen(s.screen, s.time);
    if (!s.expected)
      EXPECT_EQ(b, nullptr) << s.name;
    else
      EXPECT_TRUE(b && b->name == s.expected) << s.name;
  }
  ScenePicture popup = Play(true, true);
  // By time 1000 the waits for both buttons have long run out, so only the open popup can hold him
  // back.
  popup.popupOpen = true;
  EXPECT_EQ(v.ChooseOpen(popup, 1000), nullptr) << "a popup is answered first";
}

}  // namespace
}  // namespace autopilot
