// The decision rule on made-up pictures of the scene: one table of situations with the goal
// each must give, then the memory it keeps (the guard spot, targets given up on).
#include <gtest/gtest.h>

#include <functional>

#include "autopilot/GoalChooser.h"

namespace autopilot {
namespace {

// The home state in small: soldier in front of the camp, the road going north.
ScenePicture Calm() {
  // The baseline must lead to Idle by itself, as the first case of the table checks, so that any
  // other goal comes from what a case changes.
  ScenePicture p;
  p.valid = true;
  p.soldier = {1.5f, 9.f};
  p.camp = {0.f, -1.f};
  p.campPaySpot = {0.f, -6.4f};
  p.campPayRadius = 1.2f;
  // Equal values mean an undamaged camp; a case asks for repairs by lowering campHitPoints alone.
  p.campHitPoints = p.campMaxHitPoints = 500;
  return p;
}
// Spots share id 100 unless told otherwise, so a test with several spots of a kind, or one that
// rejects a spot, passes its own ids.
ScenePicture::Spot SpotAt(float x, float z, int price = 0, int id = 100) { return {{x, z}, 1.1f, price, id}; }
// Both flags are set for a marching attacker; the guard and sentry cases build their enemies by
// hand with one or both cleared.
ScenePicture::Enemy Attacker(float x, float z) { return {{x, z}, true, true}; }

// A scene edits a copy of the calm picture. Cases that expect no particular spot turn checkTarget
// off; Engage does too, as its spot has a test of its own.
struct Case {
  const char* name;
  std::function<void(ScenePicture&)> scene;
  GoalKind expected;
  glm::vec2 target{0.f};
  bool checkTarget = true;
};

TEST(GoalChooser, PicksWhatAPlayerWouldDoNext) {
  const Case cases[] = {
      {"nothing known yet", [](ScenePicture&) {}, GoalKind::Idle, {}, false},
      {"not seen at all", [](ScenePicture& p) { p.valid = false; }, GoalKind::Idle, {}, false},
      {"soldier down",
       [](ScenePicture& p) {
         p.soldierDead = true;
         p.coinPiles.push_back(SpotAt(3, 3));
       },
       GoalKind::WaitRespawn,
       {},
       false},
      {"coins on the ground, no enemies",
       [](ScenePicture& p) {
         // From the soldier at (1.5, 9) the piles are about 6.6 and 2.1 away, so the second one
         // listed wins: distance decides, not order.
         p.coinPiles = {SpotAt(8, 8, 0, 7), SpotAt(2, 7, 0, 8)};
       },
       GoalKind::CollectCoins,
       {2, 7}},
      {"coins beside an attacker are left",
       [](ScenePicture& p) {
         // The pile lies about 2.2 from the attacker. No attack point has been shown yet, so there
         // is no spot to guard and he idles.
         p.coinPiles = {SpotAt(2, 20)};
         p.enemies = {Attacker(3, 22)};
       },
       GoalKind::Idle,
       {},
       false},
      {"affordable tower",
       [](ScenePicture& p) {
         p.coins = 40;
         p.towerSpots = {SpotAt(-5.8f, 5.5f, 30)};
       },
       GoalKind::BuyTower,
       {-5.8f, 5.5f}},
      {"too dear a tower",
       [](ScenePicture& p) {
         p.coins = 20;
         p.towerSpots = {SpotAt(-5.8f, 5.5f, 30)};
       },
       GoalKind::Idle,
       {},
       false},
      {"two affordable towers: the nearer one",
       [](ScenePicture& p) {
         // The soldier is about 8.1 from the first pad and 5.5 from the second, so he takes the
         // nearer one although it costs 80 instead of 30.
         p.coins = 100;
         p.towerSpots = {SpotAt(-5.8f, 5.5f, 30, 1000), SpotAt(5.8f, 5.5f, 80, 1001)};
       },
       GoalKind::BuyTower,
       {5.8f, 5.5f}},
      {"attack point shown",
       [](ScenePicture& p) {
         p.attackPointShown = true;
         p.attackPoint = SpotAt(3.5f, 15.5f);
       },
       GoalKind::StartAttack,
       {3.5f, 15.5f}},
      {"flag open",
       [](ScenePicture& p) {
         // The attack point stays on show here to prove that an open flag outranks starting an
         // attack.
         p.attackPointShown = true;
         p.attackPoint = SpotAt(3.5f, 15.5f);
         p.flagOpen = true;
         p.flag = {{-7, 32}, 2.5f, 0, 0};
       },
       GoalKind::CaptureFlag,
       {-7, 32}},
      {"camp damaged with coins",
       [](ScenePicture& p) {
         p.coins = 10;
         p.campHitPoints = 400;
       },
       GoalKind::RepairCamp,
       {0, -6.4f}},
      {"camp damaged without coins", [](ScenePicture& p) { p.campHitPoints = 400; }, GoalKind::Idle, {}, false},
      {"coins for the camp's next stage",
       [](ScenePicture& p) {
         p.coins = 150;
         p.campUpgradePrice = 100;
       },
       GoalKind::UpgradeCamp,
       {0, -6.4f}},
      {"the camp's next stage too dear",
       [](ScenePicture& p) {
         p.coins = 90;
         p.campUpgradePrice = 100;
       },
       GoalKind::Idle,
       {},
       false},
      {"no camp stage while marchers come",
       [](ScenePicture& p) {
         p.coins = 150;
         p.campUpgradePrice = 100;
         p.enemies = {Attacker(0, 30)};
       },
       GoalKind::Idle,
       {},
       false},
      {"a tower comes before the camp's stage",
       [](ScenePicture& p) {
         p.coins = 150;
         p.campUpgradePrice = 100;
         p.towerSpots = {SpotAt(5.8f, 5.5f, 30)};
       },
       GoalKind::BuyTower,
       {5.8f, 5.5f}},
      {"a tower comes before a light repair",
       [](ScenePicture& p) {
         // 400 of 500 hit points, or 80%, can wait for the tower, while the 20% of the next case
         // cannot; the limit lies somewhere between the two.
         p.coins = 40;
         p.campHitPoints = 400;
         p.towerSpots = {SpotAt(5.8f, 5.5f, 30)};
       },
       GoalKind::BuyTower,
       {5.8f, 5.5f}},
      {"a badly hurt camp comes before a tower",
       [](ScenePicture& p) {
         p.coins = 40;
         p.campHitPoints = 100;
         p.towerSpots = {SpotAt(5.8f, 5.5f, 30)};
       },
       GoalKind::RepairCamp,
       {0, -6.4f}},
      {"an attacker at the camp comes before coins",
       [](ScenePicture& p) {
         p.coinPiles = {SpotAt(10, 10)};
         // This attacker is about 3.2 from the camp at (0, -1), close enough to be met; those at z
         // = 30 in other cases are some 31 away and are not.
         p.enemies = {Attacker(1, 2)};
       },
       GoalKind::Engage,
       {},
       false},
      {"attack point ignored while an attack is on",
       [](ScenePicture& p) {
         p.attackPointShown = true;
         p.attackPoint = SpotAt(3.5f, 15.5f);
         // With an attack under way the shown point is no longer a goal to start from but the
         // place to hold, so the target stays the same and only the kind changes.
         p.enemies = {Attacker(0, 30)};
       },
       GoalKind::Guard,
       {3.5f, 15.5f}},
      {"only flag guards left: go at them",
       [](ScenePicture& p) {
         // The first guard stands straight ahead of the soldier at the same x, so the stand-off
         // shortens z alone. The second enemy, with both flags cleared, is the one left alone in
         // the next case.
         p.enemies = {{{1.5f, 30.f}, true, false}, {{-7, 32}, false, false}};
       },
       GoalKind::Hunt,
       {1.5f, 30.f - GoalChooser::Tuning{}.huntStandOff}},
      {"sentries that do not attack are left alone",
       [](ScenePicture& p) {
         p.enemies = {{{-7, 32}, false, false}};
       },
       GoalKind::Idle,
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenePicture p = Calm();
    c.scene(p);
    // A new chooser for each case, because it remembers the guard spot and rejected targets from
    // earlier calls.
    GoalChooser chooser;
    const Goal goal = chooser.Choose(p, 0);
    // Comparing names makes a failure readable, and the std::string on one side makes it a
    // comparison of text.
    EXPECT_EQ(GoalKindName(goal.kind), std::string(GoalKindName(c.expected)));
    if (c.checkTarget) {
      // Targets are ground points, so y of the vec2 holds the world's z.
      EXPECT_NEAR(goal.target.x, c.target.x, 1e-4f);
      EXPECT_NEAR(goal.target.y, c.target.y, 1e-4f);
    }
    if (goal.kind == GoalKind::BuyTower || goal.kind == GoalKind::RepairCamp || goal.kind == GoalKind::CaptureFlag) {
      EXPECT_TRUE(goal.hold) << "payments and the flag need him standing";
    }
    if (goal.kind == GoalKind::CollectCoins) {
      EXPECT_FALSE(goal.hold) << "walking through a pile is enough";
    }
  }
}

// The weak player never pays for the camp's next stage: with the coins for it and nothing else
// to do he goes on to the next attack; a tower and repairs he still buys.
TEST(GoalChooser, APilotWhoUpgradesNoCampBuysTowersAndRepairsOnly) {
  GoalChooser::Tuning tuning;
  tuning.upgradesCamp = false;
  const struct {
    const char* name;
    std::function<void(ScenePicture&)> scene;
    GoalKind expected;
  } cases[] = {
      {"coins for the camp's next stage",
       [](ScenePicture& p) {
         // The stage is affordable at 150 against 100, as in the table above, where the default
         // tuning does pay for it.
         p.coins = 150;
         p.campUpgradePrice = 100;
         p.attackPointShown = true;
         p.attackPoint = SpotAt(0, 20);
       },
       GoalKind::StartAttack},
      {"a tower he can pay",
       [](ScenePicture& p) {
         p.coins = 150;
         p.campUpgradePrice = 100;
         p.towerSpots = {SpotAt(5, 5, 80)};
       },
       GoalKind::BuyTower},
      {"a hurt camp",
       [](ScenePicture& p) {
         p.coins = 150;
         p.campHitPoints = 400;
       },
       GoalKind::RepairCamp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScenePicture p = Calm();
    c.scene(p);
    GoalChooser chooser(tuning);
    EXPECT_EQ(GoalKindName(chooser.Choose(p, 0).kind), std::string(GoalKindName(c.expected)));
  }
}

TEST(GoalChooser, MeetsAnAttackerAtTheCampFromHisOwnSide) {
  ScenePicture p = Calm();
  // Soldier and attacker share z = -1, so the meeting point lies on that line, moved from the
  // attacker at x = 1 towards the soldier at x = 6.
  p.soldier = {6, -1};
  p.enemies = {Attacker(1, -1)};
  GoalChooser chooser;
  const Goal goal = chooser.Choose(p, 0);
  ASSERT_EQ(goal.kind, GoalKind::Engage);
  EXPECT_NEAR(goal.target.x, 1 + GoalChooser::Tuning{}.engageStandOff, 1e-4f);
  EXPECT_NEAR(goal.target.y, -1, 1e-4f);
}

TEST(GoalChooser, HoldsWhereTheAttackStartedAndSkipsTargetsGivenUpOn) {
  GoalChooser chooser;
  ScenePicture p = Calm();
  p.attackPointShown = true;
  p.attackPoint = SpotAt(3.5f, 15.5f);
  // This call is needed for more than its result: the chooser notes the attack point now and
  // guards it once the pictures stop showing it.
  EXPECT_EQ(chooser.Choose(p, 0).kind, GoalKind::StartAttack);

  // The point has filled and gone; enemies march: he holds there.
  p.attackPointShown = false;
  p.enemies = {Attacker(0, 35)};
  Goal goal = chooser.Choose(p, 1);
  EXPECT_EQ(goal.kind, GoalKind::Guard);
  EXPECT_EQ(goal.target, glm::vec2(3.5f, 15.5f));

  // A pile he got stuck on is left for a while, then tried again.
  p.enemies.clear();
  p.coinPiles = {SpotAt(-3, 4, 0, 555)};
  EXPECT_EQ(chooser.Choose(p, 2).kind, GoalKind::CollectCoins);
  // The second argument is the time until which the pile is skipped: at 5 he falls back to the
  // remembered guard spot, at 12.5 the ban of 12 has run out.
  chooser.Reject(555, 12);
  EXPECT_EQ(chooser.Choose(p, 5).kind, GoalKind::Guard);
  EXPECT_EQ(chooser.Choose(p, 12.5f).kind, GoalKind::CollectCoins);
}

}  // namespace
}  // namespace autopilot
