#include <gtest/gtest.h>

#include <cmath>

#include "TowerTestScene.h"

namespace player::testing {
namespace {

glm::vec3 GunForward(const BaseTowerView& t) { return t.gun->transform().forward(); }

float AngleBetween(glm::vec3 a, glm::vec3 b) {
  return std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f));
}

// Growing in: the tower ignores an enemy in range until it is shown.
TEST(TowerBehaviour, DoesNothingBeforeShown) {
  TowerTestScene s;
  TowerView& tower = s.MakeTower<TowerView>();
  tower.reloadTime = 0.01f;
  TestEnemy& e = s.AddEnemy({0, 1, 5});
  tower.AddEnemyInRange(&e);
  s.Frames(30);  // 0.5 s, well inside the 1.3 s of showing
  EXPECT_FALSE(tower.IsShown());
  EXPECT_EQ(tower.TargetEnemy(), nullptr);
  EXPECT_TRUE(s.shots.empty());
  EXPECT_GT(tower.transform().localScale().x, 0.99f);  // it has grown in already
  s.RunUntilShown(tower);
  s.Frames(60);
  EXPECT_EQ(tower.TargetEnemy(), &e);
  EXPECT_FALSE(s.shots.empty());
}

// The target is kept while in range, even when another enemy comes nearer; it changes once
// the target leaves the range or dies.
TEST(TowerBehaviour, KeepsTargetUntilItLeavesOrDies) {
  TowerTestScene s;
  TowerView& tower = s.MakeTower<TowerView>();
  s.RunUntilShown(tower);
  TestEnemy& far = s.AddEnemy({0, 1, 8});
  tower.AddEnemyInRange(&far);
  s.Frame();
  ASSERT_EQ(tower.TargetEnemy(), &far);

  TestEnemy& near = s.AddEnemy({2, 1, 2});
  tower.AddEnemyInRange(&near);
  s.Frames(5);
  EXPECT_EQ(tower.TargetEnemy(), &far);

  tower.RemoveEnemyInRange(&far);  // left the range sphere
  s.Frame();
  EXPECT_EQ(tower.TargetEnemy(), &near);

  TestEnemy& third = s.AddEnemy({-3, 1, 3});
  tower.AddEnemyInRange(&third);
  s.KillEnemy(near);  // the death signal drops it
  EXPECT_EQ(std::count(tower.EnemiesInAttackRange().begin(), tower.EnemiesInAttackRange().end(), &near), 0);
  s.Frame();
  EXPECT_EQ(tower.TargetEnemy(), &third);

  // A death noticed only by the per-frame check (no signal) counts as well.
  third.dead = true;
  s.Frame();
  EXPECT_TRUE(tower.EnemiesInAttackRange().empty());
  EXPECT_EQ(tower.TargetEnemy(), nullptr);
  EXPECT_TRUE(tower.IsIdleSweeping());
}

// The gun turns by at most the turn rate per frame and fires only once aimed.
TEST(TowerBehaviour, GunTurnsAtBoundedRateAndFiresWhenAimed) {
  TowerTestScene s;
  TowerView& tower = s.MakeTower<TowerView>();
  tower.aimingSpeed = 1.f;  // rad/s
  tower.reloadTime = 0.05f;
  s.RunUntilShown(tower);
  TestEnemy& e = s.AddEnemy({0, 1, 0});
  // Put the enemy behind the gun's current forward.
  const glm::vec3 gunPos = tower.gun->transform().position();
  e.transform().SetPosition(gunPos - 6.f * GunForward(tower));
  tower.AddEnemyInRange(&e);
  s.shots.clear();

  float prevAngle = AngleBetween(GunForward(tower), e.transform().position() - gunPos);
  int framesToAim = 0;
  while (s.shots.empty() && framesToAim < 600) {
    s.Frame();
    ++framesToAim;
    const float angle = AngleBetween(GunForward(tower), e.transform().position() - gunPos);
    EXPECT_LE(prevAngle - angle, TowerTestScene::kFrame * tower.aimingSpeed + 1e-3f);
    if (s.shots.empty()) {
      EXPECT_GE(glm::length(glm::normalize(GunForward(tower)) - glm::normalize(e.transform().position() - gunPos)),
                0.1f - 1e-4f);
    }
    prevAngle = angle;
  }
  ASSERT_FALSE(s.shots.empty());
  // About pi - 0.1 rad at 1 rad/s.
  EXPECT_NEAR(framesToAim * TowerTestScene::kFrame, 3.04f, 0.1f);
  const shared::SpawnBulletModel& shot = s.shots.front();
  EXPECT_EQ(shot.TargetEnemy, &e);
  EXPECT_EQ(shot.BulletPrefab, shared::BulletType::CannonBullet_1);
  EXPECT_EQ(shot.FxPrefab, shared::ShootFxType::CannonShootFx_1);
  EXPECT_EQ(shot.SourceType, shared::DamageSourceType::Tower);
  EXPECT_EQ(shot.FirePosition, &tower.firePoint->transform());
}

// Shots come at the reload rate, and a custom damage travels with them.
TEST(TowerBehaviour, FiresAtReloadRate) {
  TowerTestScene s;
  TowerView& tower = s.MakeTower<TowerView>();
  tower.reloadTime = 0.5f;
  tower.SetCustomDamage(42.f);
  s.RunUntilShown(tower);
  TestEnemy& e = s.AddEnemy({0, 1, 6});
  tower.AddEnemyInRange(&e);
  s.Frames(60);  // aim first
  s.shots.clear();
  s.Frames(600);  // 10 s
  EXPECT_GE(s.shots.size(), 18u);
  EXPECT_LE(s.shots.size(), 20u);
  for (const shared::SpawnBulletModel& m : s.shots) EXPECT_FLOAT_EQ(m.CustomDamage, 42.f);
}

// The flame cone hurts and burns every enemy in range inside the cone, not only the target,
// and nobody outside it.
TEST(TowerBehaviour, FlameConeBurnsOnlyEnemiesInsideIt) {
  TowerTestScene s;
  FlameTowerView& tower = s.MakeTower<FlameTowerView>();
  tower.reloadTime = 0.5f;
  tower.flameDamage = 7.f;
  tower.burningDuration = 2.5f;
  tower.damageRangeAngles = 30.f;
  s.RunUntilShown(tower);
  const glm::vec3 gunPos = tower.gun->transform().position();
  const glm::vec3 f = GunForward(tower);
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
  auto at = [&](float degrees, float dist) {
    const float r = glm::radians(degrees);
    return gunPos + dist * (std::cos(r) * f + std::sin(r) * side);
  };
  TestEnemy& target = s.AddEnemy(at(0, 4));
  TestEnemy& inside = s.AddEnemy(at(20, 6));
  TestEnemy& outside = s.AddEnemy(at(45, 5));
  TestEnemy& behind = s.AddEnemy(at(180, 6));
  TestEnemy& notInRange = s.AddEnemy(at(5, 5));  // in the cone, never reported by the sphere
  for (TestEnemy* e : {&target, &inside, &outside, &behind}) tower.AddEnemyInRange(e);
  s.Frame();
  ASSERT_EQ(tower.TargetEnemy(), &target);  // the nearest of the non-marchers, within aim
  EXPECT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(inside.hits.size(), 1u);
  EXPECT_TRUE(outside.hits.empty());
  EXPECT_TRUE(behind.hits.empty());
  EXPECT_TRUE(notInRange.hits.empty());
  for (TestEnemy* e : {&target, &inside}) {
    EXPECT_FLOAT_EQ(e->hits[0].amount, 7.f);
    EXPECT_EQ(e->hits[0].source, shared::DamageSourceType::Tower);
    ASSERT_EQ(e->effects.size(), 1u);
    EXPECT_EQ(e->effects[0].type, shared::DamageEffectType::Burning);
    EXPECT_FLOAT_EQ(e->effects[0].duration, 2.5f);
    EXPECT_EQ(e->calls, "DE");
  }
  EXPECT_TRUE(tower.PlayingSound());
  EXPECT_TRUE(s.shots.empty());  // no bullets
  s.Frames(31);                  // past one reload
  EXPECT_EQ(target.hits.size(), 2u);
  // Without a target the flame goes out.
  for (TestEnemy* e : {&target, &inside, &outside, &behind}) tower.RemoveEnemyInRange(e);
  s.Frame();
  EXPECT_FALSE(tower.PlayingSound());
}

// Idle: the gun faces the road (flat), the sweep spans +/- the idle angle around it and
// swings between both sides.
TEST(TowerBehaviour, IdleSweepAroundTheRoad) {
  TowerTestScene s;
  TowerView& tower = s.MakeTower<TowerView>({3, 0, 0});
  tower.idleRotationAngles = 40.f;
  tower.idleRotationSpeed = 1.f;
  // Init ran on mediation with the defaults; again with this test's values.
  tower.StopIdleAnimation();
  tower.InitIdleRotation();
  const glm::vec3 toRoad{0, 0, 1};  // the road is 10 m north, at the gun's x
  const glm::vec3 minF = tower.MinIdleRotation() * glm::vec3(0, 0, 1);
  const glm::vec3 maxF = tower.MaxIdleRotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::degrees(AngleBetween(minF, toRoad)), 40.f, 0.5f);
  EXPECT_NEAR(glm::degrees(AngleBetween(maxF, toRoad)), 40.f, 0.5f);
  EXPECT_NEAR(glm::degrees(AngleBetween(minF, maxF)), 80.f, 0.5f);
  EXPECT_NEAR(minF.y, 0.f, 1e-4f);
  EXPECT_NEAR(glm::degrees(AngleBetween(GunForward(tower), maxF)), 0.f, 0.5f);  // starts on the + side

  tower.StartIdleAnimation();
  float minSeen = 1e9f, maxSeen = 1e9f;
  for (int i = 0; i < 240; ++i) {
    s.Frame();
    minSeen = std::min(minSeen, AngleBetween(GunForward(tower), minF));
    maxSeen = std::min(maxSeen, AngleBetween(GunForward(tower), maxF));
    EXPECT_LE(glm::degrees(AngleBetween(GunForward(tower), toRoad)), 40.5f);
  }
  EXPECT_LT(glm::degrees(minSeen), 1.f);
  EXPECT_LT(glm::degrees(maxSeen), 1.f);
  EXPECT_TRUE(tower.IsIdleSweeping());  // started again after each full sweep
}

// Hiding shrinks the tower away and deactivates it; a hidden tower no longer fires.
TEST(TowerBehaviour, HideShrinksAndDeactivates) {
  TowerTestScene s;
  TowerView& tower = s.MakeTower<TowerView>();
  tower.hidingAnimTime = 0.2f;
  s.RunUntilShown(tower);
  tower.Hide();
  EXPECT_FALSE(tower.IsShown());
  s.Frames(20);
  EXPECT_FALSE(tower.gameObject().activeSelf());
  EXPECT_NEAR(tower.transform().localScale().x, 0.f, 1e-5f);
}

}  // namespace
}  // namespace player::testing
