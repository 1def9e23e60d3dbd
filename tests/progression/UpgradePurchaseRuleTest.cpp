// What each button of the upgrade popup does, as a table: coins when they suffice, a video
// otherwise (greyed while none is ready), nothing at the last level, and a weapon below its
// unlock level only ever by video.
#include <gtest/gtest.h>

#include "progression/UpgradePurchaseRule.h"

namespace progression {
namespace {

using W = WeaponButtonAction;
using S = StageButtonAction;

TEST(UpgradePurchaseRule, WeaponButtonTable) {
  struct Case {
    const char* name;
    bool available;
    int level, levelCount, cost, soft;
    bool videoReady;
    W expected;
  };
  const Case cases[] = {
      {"affordable", true, 0, 6, 40, 40, false, W::UpgradeWithCoins},
      {"affordable with a video too: coins first", true, 2, 6, 40, 100, true, W::UpgradeWithCoins},
      {"one coin short, video ready", true, 0, 6, 40, 39, true, W::UpgradeByVideo},
      {"one coin short, no video", true, 0, 6, 40, 39, false, W::WaitForVideo},
      {"at the last level, rich", true, 5, 6, 0, 1000, true, W::AtLastLevel},
      {"a single-level weapon is maxed at once", true, 0, 1, 0, 1000, false, W::AtLastLevel},
      {"locked by level, rich, video ready", false, 0, 6, 40, 1000, true, W::UnlockByVideo},
      {"locked by level, rich, no video", false, 0, 6, 40, 1000, false, W::Locked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UpgradePurchaseRule::ForWeapon(c.available, c.level, c.levelCount, c.cost, c.soft, c.videoReady),
              c.expected);
  }
}

TEST(UpgradePurchaseRule, StageButtonTable) {
  struct Case {
    const char* name;
    bool isMax, xpPassed;
    int cost, soft;
    bool videoReady;
    S expected;
  };
  const Case cases[] = {
      {"experience and coins", false, true, 50, 50, false, S::BuyWithCoins},
      {"coins but not the experience: video", false, false, 50, 500, true, S::BuyByVideo},
      {"coins but not the experience, no video", false, false, 50, 500, false, S::WaitForVideo},
      {"experience, too few coins, video", false, true, 50, 49, true, S::BuyByVideo},
      {"the last stage", true, true, 50, 500, true, S::AtLastStage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UpgradePurchaseRule::ForStage(c.isMax, c.xpPassed, c.cost, c.soft, c.videoReady), c.expected);
  }
}

}  // namespace
}  // namespace progression
