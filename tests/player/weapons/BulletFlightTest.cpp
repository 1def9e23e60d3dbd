#include <gtest/gtest.h>

#include "BulletTestScene.h"
#include "platform/core/Log.h"
#include "player/weapons/BulletArc.h"

namespace player::testing {
namespace {

using shared::BulletType;
using shared::DamageSourceType;

TEST(BulletFlight, StraightBulletHitsTheFirstAttackingEnemyOnItsLineAndGoesHome) {
  BulletTestScene s;
  TestEnemy& idle = s.AddEnemy({0, 0, 3}, /*inAttackingList=*/false);  // not attacking: flown through
  TestEnemy& first = s.AddEnemy({0, 0, 5});
  TestEnemy& sameSpot = s.AddEnemy({0.05f, 0, 5});  // just as near, but later in the list
  TestEnemy& beyond = s.AddEnemy({0, 0, 8});
  TestEnemy& aside = s.AddEnemy({2, 0, 5});
  BulletView* bullet = s.Fire(BulletType::DefaultBullet, {0, 0, 0}, {0, 0, 1});
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(bullet->IsDirectionMode());
  EXPECT_EQ(bullet->Target(), nullptr);

  s.RunUntilReleased(*bullet);
  ASSERT_EQ(first.hits.size(), 1u);
  EXPECT_FLOAT_EQ(first.hits[0].amount, bullet->appliedDamage);
  EXPECT_EQ(first.hits[0].source, DamageSourceType::Player);
  EXPECT_EQ(first.hits[0].position, &bullet->transform());
  EXPECT_TRUE(idle.hits.empty());
  EXPECT_TRUE(sameSpot.hits.empty());
  EXPECT_TRUE(beyond.hits.empty());
  EXPECT_TRUE(aside.hits.empty());
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(bullet->gameObject().parent(), s.bulletsContainer);
  EXPECT_EQ(s.Pool(BulletType::DefaultBullet).CountActive(), 0);
  EXPECT_EQ(s.Pool(BulletType::DefaultBullet).CountInactive(), 1);
}

TEST(BulletFlight, StraightBulletStartingOnAnEnemyHitsItOnTheFirstFrame) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({0, 0, 0.1f});
  BulletView* bullet = s.Fire(BulletType::DefaultBullet, {0, 0, 0}, {0, 0, 1});
  s.Frame();
  EXPECT_EQ(enemy.hits.size(), 1u);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST(BulletFlight, StraightBulletIsDroppedAfterItsFlightLength) {
  BulletTestScene s;
  BulletView* bullet = s.Fire(BulletType::DefaultBullet, {1, 0.5f, 2}, {1, 0, 0});
  const float length = bullet->lifeTimeDistance;
  const float step = bullet->movingSpeed * BulletTestScene::kFrame;
  float flown = 0;
  while (bullet->gameObject().activeSelf()) {
    flown = glm::distance(bullet->transform().position(), glm::vec3(1, 0.5f, 2));
    s.Frame();
    ASSERT_LT(flown, length + step);
  }
  EXPECT_GE(flown, length);
  EXPECT_NEAR(bullet->transform().position().y, 0.5f, 1e-4f);  // straight along the fire point's forward
}

TEST(BulletFlight, HomingBulletFollowsAMovingTarget) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({0, 0, 8});
  TestEnemy& inTheWay = s.AddEnemy({0, 0, 3});  // homing bullets hit only their target
  BulletView* bullet = s.Fire(BulletType::DefaultBullet, {0, 0, 0}, {0, 0, 1}, &enemy);
  EXPECT_FALSE(bullet->IsDirectionMode());
  EXPECT_EQ(bullet->Target(), &enemy);
  int frames = 0;
  while (bullet->gameObject().activeSelf() && frames++ < 200) {
    enemy.transform().Translate({0.1f, 0, 0});  // sidesteps every frame
    s.Frame();
  }
  EXPECT_EQ(enemy.hits.size(), 1u);
  EXPECT_TRUE(inTheWay.hits.empty());
  EXPECT_LT(frames, 200);
}

// A target that dies on the way still draws the bullet to its body: the hit is ignored there,
// no status effect is applied, and the bullet goes back to its pool.
TEST(BulletFlight, HomingBulletWhoseTargetDiedStillReachesTheBody) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({4, 0, 4});
  BulletView* bullet = s.Fire(BulletType::TeslaBullet_0, {0, 0, 0}, {0, 0, 1}, &enemy);
  ASSERT_NE(bullet->damageEffect, shared::DamageEffectType::None);
  bullet->targetsInSequence = 0;
  s.Frame();
  enemy.dead = true;
  s.RunUntilReleased(*bullet);
  EXPECT_EQ(enemy.hits.size(), 1u);
  EXPECT_FLOAT_EQ(enemy.damageTaken, 0.f);
  EXPECT_TRUE(enemy.effects.empty());
  EXPECT_NEAR(glm::distance(bullet->transform().position(), enemy.transform().position()), 0.f,
              bullet->damagingDistance);
}

// A target that leaves play (destroyed, or back in its pool) is no longer followed: the bullet
// flies on along its launch line as a straight shot and can hit whoever attacks there.
TEST(BulletFlight, HomingBulletWhoseTargetLeftPlayFliesOn) {
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "deactivated");
    BulletTestScene s;
    TestEnemy& target = s.AddEnemy({0, 0, 6}, /*inAttackingList=*/false);
    TestEnemy& behind = s.AddEnemy({0, 0, 9});
    BulletView* bullet = s.Fire(BulletType::DefaultBullet, {0, 0, 0}, {0, 0, 1}, &target);
    s.Frames(2);
    if (destroyed)
      s.world.Destroy(target.gameObject());
    else
      target.gameObject().SetActive(false);
    s.Frame();
    EXPECT_TRUE(bullet->IsDirectionMode());
    EXPECT_EQ(bullet->Target(), nullptr);
    s.RunUntilReleased(*bullet);
    EXPECT_EQ(behind.hits.size(), 1u);
  }
}

// Who fired decides what a straight bullet can hit: enemies' bullets only the camp (from
// lifeTimeDistance away, for the bullet's own damage), everyone else's only attacking enemies.
TEST(BulletFlight, TheShooterDecidesWhetherCampOrEnemiesAreHit) {
  struct Case {
    const char* name;
    DamageSourceType source;
    float campDistance;
    bool campHit, enemyHit;
  };
  const Case cases[] = {
      {"bomb fired near the camp", DamageSourceType::Enemy, 3, true, false},
      {"bomb fired far from the camp", DamageSourceType::Enemy, 30, false, false},
      {"player bullet near the camp", DamageSourceType::Player, 3, false, true},
      {"tower bullet near the camp", DamageSourceType::Tower, 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulletTestScene s;
    s.camp->transform().SetPosition({0, 0, -c.campDistance});
    TestEnemy& enemy = s.AddEnemy({0, 0, 2});
    BulletView* bomb = s.Fire(BulletType::PlaneBomb_0, {0, 0, 0}, {0, 0, 1}, nullptr, c.source, /*customDamage=*/99);
    s.RunUntilReleased(*bomb);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
    EXPECT_EQ(enemy.hits.size(), c.enemyHit ? 1u : 0u);
    if (c.campHit) {
      ASSERT_EQ(s.campDamage.size(), 1u);
      EXPECT_FLOAT_EQ(s.campDamage[0], bomb->appliedDamage);  // not the override
      ASSERT_FALSE(s.damageFx.empty());
      EXPECT_EQ(s.damageFx.back().FxType, shared::PooledFxType::SplashExplosionFx);
      EXPECT_EQ(s.damageFx.back().DamagedObject, &s.camp->transform());
      EXPECT_FLOAT_EQ(s.damageFx.back().HitRadius, 0.f);
    } else {
      EXPECT_TRUE(s.campDamage.empty());
    }
  }
}

TEST(BulletFlight, DamageOverrideAndStatusEffectReachTheTargetOnlyForOneFlight) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({0, 0, 3});
  BulletView* bullet = s.Fire(BulletType::TeslaBullet_0, {0, 0, 0}, {0, 0, 1}, &enemy, DamageSourceType::Tower, 42);
  bullet->targetsInSequence = 0;
  s.RunUntilReleased(*bullet);
  ASSERT_EQ(enemy.hits.size(), 1u);
  EXPECT_FLOAT_EQ(enemy.hits[0].amount, 42.f);
  EXPECT_EQ(enemy.hits[0].source, DamageSourceType::Tower);
  ASSERT_EQ(enemy.effects.size(), 1u);
  EXPECT_EQ(enemy.effects[0].type, bullet->damageEffect);
  EXPECT_FLOAT_EQ(enemy.effects[0].amount, bullet->effectAmount);
  EXPECT_FLOAT_EQ(enemy.effects[0].duration, bullet->effectDuration);

  // The pool hands the same bullet out again, without the override or the old target.
  EXPECT_FLOAT_EQ(bullet->CurrentDamage(), bullet->appliedDamage);
  EXPECT_TRUE(bullet->PreviousTargets().empty());
  BulletView* again = s.Fire(BulletType::TeslaBullet_0, {0, 0, 0}, {0, 0, 1}, &enemy);
  EXPECT_EQ(again, bullet);
  again->targetsInSequence = 0;
  s.RunUntilReleased(*again);
  ASSERT_EQ(enemy.hits.size(), 2u);
  EXPECT_FLOAT_EQ(enemy.hits[1].amount, bullet->appliedDamage);
}

TEST(BulletFlight, LaunchPlacesBulletAndMuzzleFlashAtTheFirePoint) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({5, 0, 5});
  BulletView* bullet = s.Fire(BulletType::DefaultBullet, {1, 1, 1}, {0, 0, 1}, &enemy);
  EXPECT_EQ(bullet->transform().position(), glm::vec3(1, 1, 1));
  // Facing the target, whatever the fire point's own forward.
  EXPECT_NEAR(glm::dot(bullet->transform().forward(), glm::normalize(glm::vec3(4, -1, 4))), 1.f, 1e-4f);
  FxObjectPool* muzzles = s.fxPool->ShootFxPool(shared::ShootFxType::PlayerShootFx);
  ASSERT_EQ(muzzles->CountActive(), 1);
  shared::IFx* flash = nullptr;
  for (auto& child : s.bulletsContainer->children())
    if (auto* fx = child->GetComponent<shared::IFx>()) flash = fx;
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->FxObject().transform().position(), glm::vec3(1, 1, 1));
  EXPECT_NEAR(glm::dot(flash->FxObject().transform().forward(), glm::vec3(0, 0, 1)), 1.f, 1e-4f);
  s.Frames(60);  // the flash goes back to its own pool after its play time
  EXPECT_EQ(muzzles->CountActive(), 0);
  EXPECT_EQ(muzzles->CountInactive(), 1);
}

// The grenade's model rides a parabola over its straight flight: up to the arc's height halfway,
// down again where it hits.
TEST(BulletFlight, GrenadeModelIsLobbedAlongAnArc) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({0, 0, 7});
  BulletView* grenade = s.Fire(BulletType::GrenadeBullet_0, {0, 0, 0}, {0, 0, 1}, &enemy);
  auto* arc = grenade->gameObject().GetComponentInChildren<BulletArc>();
  ASSERT_NE(arc, nullptr);
  const platform::core::Transform& model = arc->transform();
  float highest = 0;
  float previousProgress = -1;
  while (grenade->gameObject().activeSelf()) {
    s.Frame();
    if (!grenade->gameObject().activeSelf()) break;
    EXPECT_GT(arc->Progress(), previousProgress);
    previousProgress = arc->Progress();
    highest = std::max(highest, model.localPosition().y);
    EXPECT_NEAR(grenade->transform().position().y, 0.f, 1e-4f);  // the flight itself stays straight
  }
  EXPECT_NEAR(highest, arc->height, 0.05f);
  EXPECT_EQ(enemy.hits.size(), 1u);
}

TEST(BulletFlight, MissingPoolOrTemplateIsReportedNotFatal) {
  BulletTestScene s;
  platform::core::LogCapture log;
  s.model = shared::SpawnBulletModel(BulletType::DefaultBullet, shared::ShootFxType::PlayerShootFx, nullptr, nullptr,
                                     DamageSourceType::Player);
  s.context->injector().Get<shared::SpawnBulletSignal>()->Dispatch(&s.model);
  EXPECT_GE(log.Errors(), 1);
  EXPECT_TRUE(s.ActiveBullets().empty());
}

}  // namespace
}  // namespace player::testing
