#include <gtest/gtest.h>

#include <cmath>

#include "PlayerCharacterTestScene.h"
#include "campaign/EnemiesHelper.h"
#include "platform/anim/Animator.h"
#include "player/soldier/PlayerCharacterAnimator.h"
#include "player/weapons/PlaceholderWeapon.h"
#include "shared/Debugger.h"

namespace player::testing {
namespace {

using campaign::IEnemy;

class PlayerCharacterCombatTest : public ::testing::Test {
 protected:
  PlaceholderWeapon& Gun() { return *dynamic_cast<PlaceholderWeapon*>(soldier.CurrentWeapon()); }
  bool Firing() { return soldier.Animator()->GetAnimator()->GetBool("IsFiring"); }

  PlayerCharacterTestScene s;
  PlayerCharacterView& soldier = s.SpawnSoldier();
};

TEST_F(PlayerCharacterCombatTest, RangeSphereListsEnemiesThatEnterAndDropsThoseThatLeave) {
  auto& inside = s.AddEnemy({0, 0, 6});
  auto& outside = s.AddEnemy({0, 0, 9});
  auto& notAnEnemy = s.AddEnemy({3, 0, 3}, "Crate");
  notAnEnemy.gameObject().tag = "Untagged";
  s.Frame();
  EXPECT_EQ(soldier.EnemiesInAttackRange(), std::vector<IEnemy*>{&inside});
  outside.transform().SetPosition({0, 0, 5});
  inside.transform().SetPosition({0, 0, 20});
  s.Frames(2);
  EXPECT_EQ(soldier.EnemiesInAttackRange(), std::vector<IEnemy*>{&outside});
}

TEST_F(PlayerCharacterCombatTest, NearEnemiesAreOrderedToAttackOrFollowByDistance) {
  // Attack radius 1.5, follow radius 5, range 7.
  auto& attacker = s.AddEnemy({1.2f, 0, 0});
  auto& follower = s.AddEnemy({0, 0, 3});
  auto& far = s.AddEnemy({0, 0, 6});
  // The sphere reports what entered after the first step's scan: two scans in three steps.
  s.Frames(3);
  EXPECT_EQ(attacker.attackPlayerCalls, 2);
  EXPECT_EQ(attacker.followCalls, 0);
  EXPECT_EQ(follower.followCalls, 2);
  EXPECT_EQ(follower.attackPlayerCalls, 0);
  EXPECT_EQ(far.followCalls + far.attackPlayerCalls, 0);

  // A dead enemy is dropped at the next step and told nothing more.
  follower.dead = true;
  s.Frame();
  EXPECT_EQ(follower.followCalls, 2);
  EXPECT_EQ(soldier.EnemiesInAttackRange().size(), 2u);
  // So is one whose death is announced.
  s.Dispatch<shared::EnemyDeadSignal>(static_cast<IEnemy*>(&far));
  EXPECT_EQ(soldier.EnemiesInAttackRange(), std::vector<IEnemy*>{&attacker});
}

TEST_F(PlayerCharacterCombatTest, ARespawnedSoldierIsNotAttackedWhileItBlinks) {
  s.respawnPoint->transform().SetPosition({0, 0, 0});
  auto& attacker = s.AddEnemy({1.2f, 0, 0});
  s.Frame();
  s.Dispatch<shared::RespawnPlayerSignal>();
  ASSERT_TRUE(soldier.IsImmortal());
  const int before = attacker.attackPlayerCalls;
  s.Frames(5);
  EXPECT_EQ(attacker.attackPlayerCalls, before);
}

TEST_F(PlayerCharacterCombatTest, TurnsAtTheAimingRateAndFiresOnlyOnceAimed) {
  // A guard straight to the right; the body faces +z and turns at 2 rad/s.
  auto& enemy = s.AddEnemy({6, 0, 0});
  const float limit = 2.f * std::asin(Aiming::AimingEpsilon / 2.f);
  const int stepsToAim = static_cast<int>(std::ceil((glm::half_pi<float>() - limit) / (s.tuning.aimingSpeed * kStep)));
  // The enemy is in the list from the second step on; turning starts there. The turn takes
  // longer than the first reload, so the first aimed step fires.
  int firstShot = -1;
  for (int step = 1; step <= stepsToAim + 5; ++step) {
    s.Frame();
    const glm::vec3 forward = soldier.playerBody->transform().forward();
    const float turned = std::acos(std::clamp(forward.z, -1.f, 1.f));
    ASSERT_NEAR(turned, std::min((step - 1) * s.tuning.aimingSpeed * kStep, glm::half_pi<float>()), 1e-3f) << step;
    if (firstShot < 0 && Gun().ShotsFired() > 0) firstShot = step;
  }
  EXPECT_EQ(soldier.TargetEnemy(), &enemy);
  EXPECT_EQ(firstShot, stepsToAim + 1);
  EXPECT_TRUE(Firing());
  EXPECT_FLOAT_EQ(enemy.damageTaken, s.tuning.damage);
}

TEST_F(PlayerCharacterCombatTest, FiresNoFasterThanTheReloadTime) {
  auto& enemy = s.AddEnemy({0, 0, 5});
  s.Frames(150);  // 3 s
  // Reload 0.25 s and a shot needs strictly more: every 13th step of 0.02 s.
  const int shots = Gun().ShotsFired();
  EXPECT_GE(shots, 11);
  EXPECT_LE(shots, 12);
  EXPECT_FLOAT_EQ(enemy.damageTaken, shots * s.tuning.damage);
}

TEST_F(PlayerCharacterCombatTest, TheDebugSwitchStopsShooting) {
  auto& debugObject = s.world.CreateGameObject("Debugger");
  auto* debugger = debugObject.AddComponent<shared::Debugger>();
  debugger->EnableShooting = false;
  s.AddEnemy({0, 0, 5});
  s.Frames(60);
  EXPECT_EQ(Gun().ShotsFired(), 0);
  debugger->EnableShooting = true;
  s.Frames(20);
  EXPECT_GT(Gun().ShotsFired(), 0);
  s.world.DestroyImmediate(debugObject);
}

TEST_F(PlayerCharacterCombatTest, WithOnlyInvalidEnemiesItLooksWhereItWalksAndKeepsItsFiringFlag) {
  auto& enemy = s.AddEnemy({0, 0, 5});
  s.Frames(30);
  ASSERT_TRUE(Firing());
  enemy.invisible = true;
  // Walk to the left: the body turns back to the walking direction.
  s.touches.Press({360, 640});
  s.Frame();
  s.touches.MoveTo({160, 640});
  s.Frames(50);  // the quarter turn takes 40 steps; the enemy stays inside the sphere
  EXPECT_EQ(soldier.TargetEnemy(), nullptr);
  EXPECT_TRUE(Firing());
  EXPECT_LT(soldier.playerBody->transform().forward().x, -0.99f);
  // An empty range clears the flag.
  enemy.gameObject().transform().SetPosition({0, 0, 50});
  s.Frames(2);
  EXPECT_FALSE(Firing());
}

TEST(EnemiesHelperChoice, PrefersNearGuardsThenTheMarcherNearestTheCamp) {
  PlayerCharacterTestScene s;
  auto& shooter = s.world.CreateGameObject("Shooter");
  auto& nearGuard = s.AddEnemy({0, 0, 3});
  auto& farGuard = s.AddEnemy({0, 0, 4});
  auto& tieGuard = s.AddEnemy({3, 0, 0});
  auto& marcherA = s.AddEnemy({0, 0, 1});
  auto& marcherB = s.AddEnemy({0, 0, 2});
  marcherA.attackingCamp = marcherB.attackingCamp = true;
  marcherA.splinePosition = 0.3;
  marcherB.splinePosition = 0.6;
  auto& idle = s.AddEnemy({0, 0, 0.5f});
  idle.attacking = false;
  auto pick = [&](std::vector<IEnemy*> list) {
    return campaign::EnemiesHelper::GetClosestEnemyToAttack(list, shooter.transform());
  };
  EXPECT_EQ(pick({&farGuard, &marcherA, &nearGuard, &idle}), &nearGuard);
  // Equal distances keep the earlier one.
  EXPECT_EQ(pick({&tieGuard, &nearGuard}), &tieGuard);
  EXPECT_EQ(pick({&nearGuard, &tieGuard}), &nearGuard);
  // Only marchers: the one furthest along the path, even if further away.
  EXPECT_EQ(pick({&marcherA, &marcherB}), &marcherB);
  // Dead, invisible and idle enemies are never chosen.
  nearGuard.dead = true;
  farGuard.invisible = true;
  marcherB.invisible = true;
  EXPECT_EQ(pick({&nearGuard, &farGuard, &marcherB, &marcherA}), &marcherA);
  EXPECT_EQ(pick({&nearGuard, &farGuard, &idle}), nullptr);
  EXPECT_EQ(pick({}), nullptr);
}

}  // namespace
}  // namespace player::testing
