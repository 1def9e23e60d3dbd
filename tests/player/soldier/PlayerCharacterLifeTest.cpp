/*
 * Sends shared signals into a scripted scene and checks what they do to the soldier's hit points,
 * bar, renderers and animator, and to the recorded effects, popups and analytics. A dispatch takes
 * effect before it returns, so its results are checked without running a frame. Recovery, the lose
 * popup delay and blinking need time, which the tests supply by stepping frames. The fixture
 * builds a new scene, soldier and attacker for each test, so hit points start at 100 and counts
 * start at zero.
 */
#include <gtest/gtest.h>

#include "PlayerCharacterTestScene.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/soldier/PlayerCharacterAnimator.h"
#include "player/weapons/IWeapon.h"
#include "shared/HitpointsBar.h"
#include "shared/IPlayerCamp.h"

namespace player::testing {
namespace {

using campaign::IEnemy;

// Lets a test set the destroyed state by hand, without building a real camp.
struct FakeCamp : shared::IPlayerCamp {
  bool destroyed = false;
  bool IsDestroyed() const override { return destroyed; }
};

class PlayerCharacterLifeTest : public ::testing::Test {
 protected:
  void Hit(float amount) { s.Dispatch<shared::OnPlayerAttackedSignal>(amount, static_cast<IEnemy*>(&attacker)); }
  bool AnimatorDead() { return soldier.Animator()->GetAnimator()->GetBool("IsDead"); }
  // Reads the first renderer only and takes it to speak for the whole body.
  bool Hidden() { return !soldier.playerRenderers.front()->enabled(); }
  // Rounds to the nearest step instead of truncating: with steps of 0.02 s, 0.15 s is 7.5 steps
  // and becomes 8, the first step by which the wait has passed.
  int StepsOf(float seconds) const { return static_cast<int>(std::lround(seconds / kStep)); }

  // The scene must be declared first: members are initialised in declaration order, and the two
  // references below are obtained from it.
  PlayerCharacterTestScene s;
  PlayerCharacterView& soldier = s.SpawnSoldier();
  // Stands 30 units away, far outside the soldier's attack range, so shooting and follow orders
  // play no part in these tests.
  FakeEnemy& attacker = s.AddEnemy({0, 0, 30});
};

TEST_F(PlayerCharacterLifeTest, HitsTakeHitPointsShowAnEffectAndRegenerate) {
  Hit(30);
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), 70);
  EXPECT_TRUE(soldier.hitpointsBar->gameObject().activeSelf());
  EXPECT_NEAR(soldier.hitpointsBar->Progress(), 0.7f, 1e-5f);
  ASSERT_EQ(s.damageFx.size(), 1u);
  EXPECT_EQ(s.damageFx[0].FxType, shared::PooledFxType::EnemyDamageFx);
  EXPECT_EQ(s.damageFx[0].DamagePosition, &attacker.transform());
  EXPECT_EQ(s.damageFx[0].DamagedObject, &soldier.transform());
  EXPECT_FLOAT_EQ(s.damageFx[0].HitRadius, 0.5f);
  // Recovery 2 per second.
  s.Frames(StepsOf(1.f));
  EXPECT_NEAR(soldier.CurrentHitPoints(), 72, 1e-3f);
  // 20 s would restore 40 points on top of 72, so this also checks that recovery stops at the
  // maximum instead of reaching 112.
  s.Frames(StepsOf(20.f));
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), soldier.MaxHitpoints());
  // A full bar hides itself.
  EXPECT_FALSE(soldier.hitpointsBar->gameObject().activeSelf());
}

TEST_F(PlayerCharacterLifeTest, RaisingTheHitPointsStatKeepsTheMissingAmount) {
  Hit(30);
  s.Save().PlayerUpgradingStage = 1;  // HP 120
  s.Dispatch<shared::PlayerStatsUpdatedSignal>();
  EXPECT_FLOAT_EQ(soldier.MaxHitpoints(), 120);
  // 30 points were missing from 100, and 30 are still missing from 120, which leaves 90.
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), 90);
  // The first upgrade stage's object is worn.
  EXPECT_TRUE(soldier.levelObjectsContainer->children()[0]->activeSelf());
  EXPECT_FALSE(soldier.levelObjectsContainer->children()[1]->activeSelf());
}

TEST_F(PlayerCharacterLifeTest, DeathStopsEverythingAndTheLosePopupFollowsAfterTheDelay) {
  s.touches.Press({360, 640});
  s.Frame();
  s.touches.MoveTo({560, 640});
  s.Frames(40);
  const glm::vec3 velocity = soldier.body->velocity();
  ASSERT_GT(velocity.x, 1.f);

  // Opened before the fatal hit so that it is already listening when the delay runs out and the
  // popup message is logged.
  platform::core::LogCapture log;
  Hit(150);
  EXPECT_TRUE(soldier.IsDead());
  EXPECT_EQ(test_support::RecordedAnalytics(s.context->injector())->DesignTexts(),
            std::vector<std::string>{"player_die:0:0:1"});
  EXPECT_TRUE(AnimatorDead());
  EXPECT_TRUE(soldier.IsLosePopupPending());
  // No step runs: the body keeps its last velocity, the speed still winds down.
  s.Frame();
  EXPECT_EQ(soldier.body->velocity(), velocity);
  EXPECT_LT(soldier.CurrentSpeed(), s.tuning.speed);
  // One frame has already run since the hit, so this reaches one step short of the delay. The two
  // frames after the check carry it one step past, leaving a margin for rounding on either side.
  s.Frames(StepsOf(s.tuning.deathDelay) - 2);
  EXPECT_TRUE(soldier.IsLosePopupPending());
  s.Frames(2);
  EXPECT_FALSE(soldier.IsLosePopupPending());
  EXPECT_TRUE(log.Contains("The lose popup is due"));

  // Hits on a dead soldier change nothing but still show.
  const float hp = soldier.CurrentHitPoints();
  Hit(10);
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), hp);
  EXPECT_EQ(test_support::RecordedAnalytics(s.context->injector())->CountDesign("player_die"), 1) << "dies once";
  EXPECT_EQ(s.damageFx.size(), 2u);
}

TEST_F(PlayerCharacterLifeTest, HitsAreIgnoredOnceTheCampIsDestroyed) {
  FakeCamp camp;
  camp.destroyed = true;
  s.gameModel->SetPlayerCamp(&camp);
  Hit(500);
  EXPECT_FALSE(soldier.IsDead());
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), 100);
  // The effect is still recorded although no damage is taken: a destroyed camp blocks the loss of
  // hit points, not the display of the hit.
  EXPECT_EQ(s.damageFx.size(), 1u);
  // The camp is a local that dies before the fixture's scene does, so the model must let go of the
  // pointer here.
  s.gameModel->SetPlayerCamp(nullptr);
}

TEST_F(PlayerCharacterLifeTest, RespawnAtTheRespawnPointBlinksWhileImmortal) {
  Hit(150);
  s.Frames(5);
  s.Dispatch<shared::RespawnPlayerSignal>();
  EXPECT_FALSE(soldier.IsDead());
  EXPECT_FALSE(AnimatorDead());
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), 100);
  EXPECT_EQ(soldier.transform().position(), s.respawnPoint->transform().position());
  EXPECT_TRUE(soldier.IsImmortal());

  // fadingsCount 4 of fadingTime 0.15 s hidden, then 0.15 s shown: 1.2 s in all. Waits end in
  // the routine phase of the frame in which they pass, so each edge lands on a step.
  const int half = StepsOf(soldier.fadingTime);
  // No frame has run since the signal, so the first hidden phase begins within the dispatch
  // itself. Edges are therefore counted from a hidden start.
  ASSERT_TRUE(Hidden());
  EXPECT_FALSE(soldier.CurrentWeapon()->WeaponObject().activeSelf());
  std::vector<int> edges;
  bool hidden = true;
  for (int step = 1; step <= 8 * half + 3; ++step) {
    s.Frame();
    if (Hidden() != hidden) {
      hidden = Hidden();
      edges.push_back(step);
    }
  }
  // Four fadings make eight phases of 8 steps, but only seven edges: at 8, 16 and so on up to 56.
  // The eighth phase ends with the body already shown, so nothing toggles, and the loop's three
  // extra steps let immortality run out.
  const std::vector<int> expected = {half, 2 * half, 3 * half, 4 * half, 5 * half, 6 * half, 7 * half};
  EXPECT_EQ(edges, expected);
  EXPECT_FALSE(Hidden());
  EXPECT_TRUE(soldier.CurrentWeapon()->WeaponObject().activeSelf());
  EXPECT_FALSE(soldier.IsImmortal());
}

// Unlike a respawn, a revive leaves the soldier where it fell and starts no blinking.
TEST_F(PlayerCharacterLifeTest, ReviveRestoresInPlaceWithoutProtection) {
  soldier.transform().SetPosition({4, 0, 4});
  Hit(150);
  s.Dispatch<shared::ReviveBaseSignal>();
  EXPECT_FALSE(soldier.IsDead());
  EXPECT_FALSE(soldier.IsImmortal());
  EXPECT_FLOAT_EQ(soldier.CurrentHitPoints(), 100);
  EXPECT_EQ(soldier.transform().position(), glm::vec3(4, 0, 4));
}

TEST_F(PlayerCharacterLifeTest, WinHidesTheBarUntilTheNextLevelStarts) {
  Hit(30);
  s.Dispatch<shared::StartStateWinEffectSignal>(static_cast<campaign::IEnemyState*>(nullptr));
  EXPECT_FALSE(soldier.hitpointsBar->gameObject().activeSelf());
  // Recovery goes on without showing the bar.
  s.Frames(5);
  EXPECT_FALSE(soldier.hitpointsBar->gameObject().activeSelf());
  s.Dispatch<shared::LevelPlayStartSignal>();
  // Five frames restore only about 0.2 points, so the soldier is still near 70 and the bar has a
  // reason to return; a full bar would stay hidden.
  EXPECT_TRUE(soldier.hitpointsBar->gameObject().activeSelf());
}

TEST_F(PlayerCharacterLifeTest, TheFirstHitOfAContextAsksForTheAvoidCollisionPopupOnce) {
  Hit(1);
  Hit(1);
  // Both hits reach the same context, so a count of 1 shows that the first one asks and the second
  // does not.
  EXPECT_EQ(s.popups.Shown(shared::SceneViewType::AvoidCollisionPopup), 1);
  // A fresh context whose save says it was shown asks nothing.
  PlayerCharacterTestScene other;
  other.Save().AvoidCollisionPopupShown = true;
  other.Dispatch<shared::OnPlayerAttackedSignal>(1.f, static_cast<IEnemy*>(nullptr));
  EXPECT_EQ(other.popups.Shown(shared::SceneViewType::AvoidCollisionPopup), 0);
}

}  // namespace
}  // namespace player::testing
