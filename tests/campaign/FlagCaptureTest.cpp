// The flag's capture zone: the soldier standing in the open zone lowers the enemy cloth,
// then the player's climbs; leaving before the capture lets the enemy cloth climb back over
// the whole pole's time, and coming back lowers it from where it is.
#include <gtest/gtest.h>

#include "StateTestScene.h"

using campaign_test::BuildFlag;
using campaign_test::FlagParts;
using platform::core::GameObject;

namespace {

// Plays the flag without physics: the tests call the zone's handlers themselves and then advance
// frames. The three counters record how often each flag signal fired, so a test can tell a
// repeated signal from a single one.
struct FlagScene {
  static constexpr float kFrame = 0.02f;
  platform::core::World world;
  platform::tween::TweenManager tweens;
  FlagParts parts;
  GameObject* player = nullptr;
  int captured = 0, started = 0, up = 0;

  FlagScene() {
    tweens.Install(world);
    parts = BuildFlag(world, nullptr, {0, 0, 0});
    player = &world.CreateGameObject("Soldier");
    player->tag = "Player";
    parts.flag->OnFlagCaptured.AddListener([this] { ++captured; });
    parts.flag->OnStartCapturingFlag.AddListener([this] { ++started; });
    parts.flag->OnFlagUp.AddListener([this] { ++up; });
  }
  // The tween manager is destroyed before the world, so it is taken out of the world first.
  ~FlagScene() { tweens.Uninstall(); }
  campaign::StateFlag& flag() { return *parts.flag; }
  void Frames(float seconds) {
    // Rounded to the nearest frame, so 1.9 seconds is 95 frames and 0.2 seconds is 10, whatever
    // the float division leaves over.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }
  void Enter() { flag().OnTriggerEnterEvent(*player); }
  void Exit() { flag().OnTriggerExitEvent(*player); }
};

TEST(FlagCapture, ClosedZoneAndOtherObjectsChangeNothing) {
  FlagScene f;
  EXPECT_FALSE(f.flag().IsCapturingAllowed()) << "a new flag starts closed";
  EXPECT_FALSE(f.parts.ring->activeSelf());
  f.Enter();
  // Three seconds is longer than the two that a capture takes, so a zone that wrongly reacted
  // would have finished by now.
  f.Frames(3);
  EXPECT_EQ(f.started, 0);
  EXPECT_FLOAT_EQ(f.flag().ClothHeight(), 1.f);

  // The soldier's earlier entry came while the zone was closed and is not made up for by opening
  // it: the start count below stays at zero until a new entry by the player.
  f.flag().SetCapturingAllowed(true);
  GameObject& enemy = f.world.CreateGameObject("Enemy");
  enemy.tag = "Enemy";
  f.flag().OnTriggerEnterEvent(enemy);
  f.Frames(3);
  EXPECT_EQ(f.started, 0);
  EXPECT_EQ(f.captured, 0);
}

// The cloth goes down at 1 unit per second, so 2 units take 2 seconds. The test looks at 1.9 and
// at 2.1 seconds, leaving a margin of five frames on each side of the capture.
TEST(FlagCapture, StayingTwoSecondsOnATwoUnitPoleCaptures) {
  FlagScene f;
  f.flag().SetCapturingAllowed(true);
  f.Enter();
  EXPECT_EQ(f.started, 1);
  f.Frames(1.9f);
  EXPECT_EQ(f.captured, 0);
  EXPECT_TRUE(f.parts.enemyCloth->activeSelf());
  f.Frames(0.2f);
  EXPECT_EQ(f.captured, 1);
  EXPECT_TRUE(f.flag().IsCaptured());
  EXPECT_TRUE(f.parts.playerCloth->activeSelf());
  EXPECT_FALSE(f.parts.enemyCloth->activeSelf());
  // The capture is announced when the enemy cloth is down, but the flag counts as up only once the
  // player's cloth has climbed.
  EXPECT_EQ(f.up, 0);
  // The player's cloth climbs the pole at its own speed (2 units per second), then the zone closes.
  f.Exit();
  // The climb of 2 units at 2 units per second lasts one second. About a tenth of it passed before
  // this call, so the climb ends within these frames.
  f.Frames(1.0f);
  EXPECT_EQ(f.up, 1);
  EXPECT_NEAR(f.flag().ClothHeight(), 1.f, 1e-4f);
  EXPECT_FALSE(f.flag().IsCapturingAllowed());
  EXPECT_EQ(f.captured, 1);
  EXPECT_TRUE(f.parts.playerCloth->activeSelf()) << "leaving after the capture changes nothing";
}

TEST(FlagCapture, LeavingLetsTheClothClimbBackAndReturningGoesOnFromThere) {
  FlagScene f;
  f.flag().SetCapturingAllowed(true);
  f.Enter();
  f.Frames(1.0f);
  // ClothHeight is a share of the pole: one second lowers the cloth by 1 of its 2 units, which
  // leaves 0.5.
  EXPECT_NEAR(f.flag().ClothHeight(), 0.5f, 0.02f);
  f.Exit();
  EXPECT_TRUE(f.flag().IsRaising());
  // Back to the top takes the whole pole's time (2 s) from wherever the cloth is.
  f.Frames(1.0f);
  // The remaining half of the pole is spread over the full 2 seconds, so one second covers half of
  // that half: 0.5 + 0.25 = 0.75.
  EXPECT_NEAR(f.flag().ClothHeight(), 0.75f, 0.02f);
  f.Enter();
  // Coming back counts as a new start, although the cloth goes on from 0.75. That is 1.5 units
  // above the bottom, so 1.4 seconds is too short and 1.6 is enough.
  EXPECT_EQ(f.started, 2);
  f.Frames(1.4f);
  EXPECT_EQ(f.captured, 0);
  f.Frames(0.2f);
  EXPECT_EQ(f.captured, 1) << "1.5 units left at 1 unit per second";
}

TEST(FlagCapture, AClothLeftAloneReachesTheTopAndSaysSo) {
  FlagScene f;
  f.flag().SetCapturingAllowed(true);
  f.Enter();
  f.Frames(0.5f);
  f.Exit();
  // Half a second lowered the cloth by only a quarter of the pole, yet the way back still takes 2
  // seconds, so the wait is a little longer than that.
  f.Frames(2.1f);
  EXPECT_EQ(f.up, 1);
  EXPECT_NEAR(f.flag().ClothHeight(), 1.f, 1e-4f);
  EXPECT_TRUE(f.flag().IsCapturingAllowed()) << "the zone stays open for another try";
  EXPECT_FALSE(f.flag().IsCaptured());
}

TEST(FlagCapture, SetCapturedShowsThePlayersClothAtTheTop) {
  FlagScene f;
  f.flag().SetCapturingAllowed(true);
  // Starting the cloth away from the top makes the height check below meaningful, because
  // SetCaptured has to move it there without any frame being run.
  f.parts.cloth->transform().SetLocalPosition({0, 0.5f, 0});
  f.flag().SetCaptured();
  EXPECT_FALSE(f.flag().IsCapturingAllowed());
  EXPECT_TRUE(f.parts.playerCloth->activeSelf());
  EXPECT_FALSE(f.parts.enemyCloth->activeSelf());
  EXPECT_NEAR(f.flag().ClothHeight(), 1.f, 1e-4f);
  f.Enter();
  EXPECT_EQ(f.started, 0);
}

TEST(FlagCapture, HandsOutEachGuardPointOnceThenRandomPointsInTheZone) {
  FlagScene f;
  std::vector<glm::vec3> points = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  for (const glm::vec3& p : points) {
    GameObject& point = f.world.CreateGameObject("Point");
    point.transform().SetPosition(p);
    f.flag().enemyPoints.push_back(&point);
  }
  std::vector<glm::vec3> given;
  for (int i = 0; i < 3; ++i) given.push_back(f.flag().GetEnemyDefencePoint());
  // Counting each point instead of comparing the lists leaves the order of handing out free.
  for (const glm::vec3& p : points) EXPECT_EQ(std::count(given.begin(), given.end(), p), 1);
  for (int i = 0; i < 50; ++i) {
    // With the listed points used up, further calls draw random places. The flag stands at the
    // origin, so the length of the point is its distance from the flag, and it must stay below 3
    // and on the ground.
    const glm::vec3 p = f.flag().GetEnemyDefencePoint();
    EXPECT_LT(glm::length(p), 3.f);
    EXPECT_FLOAT_EQ(p.y, 0.f);
  }
}

}  // namespace
