#include <gtest/gtest.h>

#include <vector>

#include "BulletTestScene.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace player::testing {
namespace {

using shared::BulletType;

// A splash hurts every other living attacker within the radius of the impact, once, with the
// bullet's damage and without its status effect; dead ones, idle ones and those outside are
// spared.
TEST(BulletHit, SplashDamagesTheLivingAttackersWithinItsRadius) {
  struct Other {
    float distance;
    bool dead = false, attacking = true;
    bool expectHit;
  };
  struct Case {
    const char* name;
    float splashRadius;
    std::vector<Other> others;
    bool expectExplosion;
  };
  const std::vector<Case> cases = {
      {"inside and outside",
       2.5f,
       {{1, false, true, true}, {2.4f, false, true, true}, {2.6f, false, true, false}},
       true},
      {"dead and idle spared",
       2.5f,
       {{1, true, true, false}, {1.5f, false, false, false}, {2, false, true, true}},
       true},
      {"no splash", 0, {{0.8f, false, true, false}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulletTestScene s;
    TestEnemy& target = s.AddEnemy({0, 0, 0});
    std::vector<TestEnemy*> others;
    for (size_t i = 0; i < c.others.size(); ++i) {
      const Other& o = c.others[i];
      // Spread around the impact so that each sits at its own distance.
      const float angle = static_cast<float>(i) * 2.1f;
      TestEnemy& e = s.AddEnemy({o.distance * std::cos(angle), 0, o.distance * std::sin(angle)}, o.attacking);
      e.dead = o.dead;
      others.push_back(&e);
    }
    BulletView& bullet = s.Take(BulletType::GrenadeBullet_0, {0, 0, 0});
    bullet.splashRadius = c.splashRadius;
    bullet.damageEffect = shared::DamageEffectType::Burning;
    bullet.effectAmount = 1;
    bullet.effectDuration = 1;
    bullet.SetCustomDamage(12);
    bullet.ShootToTarget(&target);
    s.Frame();

    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.effects.size(), 1u);  // the direct target only
    for (size_t i = 0; i < others.size(); ++i) {
      SCOPED_TRACE("other " + std::to_string(i));
      EXPECT_EQ(others[i]->hits.size(), c.others[i].expectHit ? 1u : 0u);
      if (!others[i]->hits.empty()) {
        EXPECT_FLOAT_EQ(others[i]->hits[0].amount, 12.f);
      }
      EXPECT_TRUE(others[i]->effects.empty());
    }
    const bool exploded = !s.damageFx.empty();
    EXPECT_EQ(exploded, c.expectExplosion);
    if (exploded) {
      EXPECT_EQ(s.damageFx[0].FxType, shared::PooledFxType::SplashExplosionFx);
      EXPECT_EQ(s.damageFx[0].DamagedObject, &target.transform());
      EXPECT_FLOAT_EQ(s.damageFx[0].HitRadius, 0.f);
    }
    EXPECT_FALSE(bullet.gameObject().activeSelf());
  }
}

// A chaining bullet jumps from enemy to enemy: always to the nearest one it has not hit yet
// within sequenceTargetsRadius (the earlier of two equally near ones), at most
// targetsInSequence times, with the same damage each time.
TEST(BulletHit, ChainJumpsToTheNearestNewEnemyWithinReach) {
  struct Enemy {
    glm::vec3 position;
    bool dead = false;
  };
  struct Case {
    const char* name;
    int targetsInSequence;
    float sequenceTargetsRadius;
    std::vector<Enemy> enemies;      // the first one is the bullet's target
    std::vector<int> expectedOrder;  // indices of the enemies hit, in order
  };
  const std::vector<Case> cases = {
      {"stops after its count", 2, 3, {{{0, 0, 0}}, {{2, 0, 0}}, {{4, 0, 0}}, {{6, 0, 0}}}, {0, 1, 2}},
      {"nobody within reach", 2, 3, {{{0, 0, 0}}, {{5, 0, 0}}}, {0}},
      {"skips the dead, stops when nobody is left",
       3,
       3.5f,
       {{{0, 0, 0}}, {{2, 0, 0}, true}, {{3, 0, 0}}, {{5, 0, 0}}},
       {0, 2, 3}},
      {"nearest first, never back", 3, 4, {{{0, 0, 0}}, {{3, 0, 0}}, {{0, 0, 1}}, {{0, 0, 2.5f}}}, {0, 2, 3, 1}},
      {"a tie goes to the earlier", 1, 3, {{{0, 0, 0}}, {{-2, 0, 0}}, {{2, 0, 0}}}, {0, 1}},
      {"no chain", 0, 10, {{{0, 0, 0}}, {{1, 0, 0}}}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulletTestScene s;
    std::vector<TestEnemy*> enemies;
    for (const Enemy& e : c.enemies) {
      enemies.push_back(&s.AddEnemy(e.position));
      enemies.back()->dead = e.dead;
    }
    // Record the order of the hits through the enemies' own hit lists and a running counter.
    std::vector<int> order;
    BulletView& bullet = s.Take(BulletType::TeslaBullet_0, {0, 0, 0});
    bullet.targetsInSequence = c.targetsInSequence;
    bullet.sequenceTargetsRadius = c.sequenceTargetsRadius;
    bullet.SetCustomDamage(7);
    bullet.ShootToTarget(enemies[0]);
    std::vector<size_t> seen(enemies.size(), 0);
    for (int frame = 0; frame < 300 && bullet.gameObject().activeSelf(); ++frame) {
      s.Frame();
      for (size_t i = 0; i < enemies.size(); ++i)
        while (seen[i] < enemies[i]->hits.size()) {
          ++seen[i];
          if (!c.enemies[i].dead) order.push_back(static_cast<int>(i));
        }
    }
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(order, c.expectedOrder);
    for (int i : order) EXPECT_FLOAT_EQ(enemies[static_cast<size_t>(i)]->hits[0].amount, 7.f);
    EXPECT_LE(static_cast<int>(order.size()), c.targetsInSequence + 1);
  }
}

// A hit pushes the limp parts of dead enemies (dynamic bodies on the dead-enemy layer) along
// the bullet's flight, harder the nearer they are; living (kinematic) bodies and bodies on
// other layers stay put.
TEST(BulletHit, HitPushesDeadBodiesAlongTheFlight) {
  BulletTestScene s;
  auto body = [&](glm::vec3 at, int layer, bool kinematic) {
    auto& o = s.world.CreateGameObject("Part");
    o.layer = layer;
    o.transform().SetPosition(at);
    auto* rb = o.AddComponent<platform::physics::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(2);
    rb->SetKinematic(kinematic);
    o.AddComponent<platform::physics::SphereCollider>()->SetRadius(0.2f);
    return rb;
  };
  constexpr int kDeadEnemyLayer = 8;
  platform::physics::Rigidbody* near = body({1, 0, 0}, kDeadEnemyLayer, false);
  platform::physics::Rigidbody* far = body({0, 0, -1.6f}, kDeadEnemyLayer, false);
  platform::physics::Rigidbody* outside = body({0, 0, 3}, kDeadEnemyLayer, false);
  platform::physics::Rigidbody* alive = body({-1, 0, 0}, kDeadEnemyLayer, true);
  platform::physics::Rigidbody* otherLayer = body({0, 1, 0}, 0, false);
  s.Frame();  // the bodies join the physics world

  TestEnemy& target = s.AddEnemy({0, 0, 0});
  BulletView& bullet = s.Take(BulletType::DefaultBullet, {0, 0, -0.3f});
  bullet.splashRadius = 0;
  bullet.minMaxDamageRadius = {2, 2};
  bullet.minMaxDamageForce = {3, 30};
  bullet.ShootToTarget(&target);  // faces +Z
  s.Frame();
  ASSERT_EQ(target.hits.size(), 1u);

  // Impulse x + clamp01(1 - d / r) * (y / 3 - x), over a mass of 2.
  auto expected = [](float d) { return (3.f + std::clamp(1.f - d / 2.f, 0.f, 1.f) * (10.f - 3.f)) / 2.f; };
  EXPECT_NEAR(near->velocity().z, expected(1.f), 1e-3f);
  EXPECT_NEAR(near->velocity().x, 0.f, 1e-3f);
  EXPECT_NEAR(far->velocity().z, expected(1.6f), 1e-3f);
  EXPECT_EQ(outside->velocity(), glm::vec3(0.f));
  EXPECT_EQ(alive->velocity(), glm::vec3(0.f));
  EXPECT_EQ(otherLayer->velocity(), glm::vec3(0.f));
}

TEST(BulletHit, SplashPushesDeadBodiesWithinTheSplash) {
  BulletTestScene s;
  auto& o = s.world.CreateGameObject("Part");
  o.layer = 8;
  o.transform().SetPosition({0, 0, 2});
  auto* rb = o.AddComponent<platform::physics::Rigidbody>();
  rb->SetUseGravity(false);
  o.AddComponent<platform::physics::SphereCollider>()->SetRadius(0.2f);
  s.Frame();
  TestEnemy& target = s.AddEnemy({0, 0, 0});
  BulletView& bullet = s.Take(BulletType::GrenadeBullet_0, {0, 0, -0.3f});
  bullet.splashRadius = 2.5f;
  bullet.minMaxDamageRadius = {0.1f, 0.1f};  // unused by a splash
  bullet.ShootToTarget(&target);
  s.Frame();
  EXPECT_GT(rb->velocity().z, 0.f);
}

// A lucky shot's damage (the largest float) passes through the bullet untouched: the enemy
// can tell it from an ordinary hit.
TEST(BulletHit, LuckyShotDamageReachesTheEnemyUnchanged) {
  BulletTestScene s;
  TestEnemy& enemy = s.AddEnemy({0, 0, 4});
  BulletView* bullet =
      s.Fire(BulletType::DefaultBullet_Big, {0, 0, 0}, {0, 0, 1}, &enemy, shared::DamageSourceType::Player, FLT_MAX);
  s.RunUntilReleased(*bullet);
  ASSERT_EQ(enemy.hits.size(), 1u);
  EXPECT_EQ(enemy.hits[0].amount, FLT_MAX);
  EXPECT_EQ(enemy.luckyShots, 1);
  EXPECT_TRUE(enemy.dead);
}

TEST(BulletHit, DamagePerSecondCountsEveryChainedHit) {
  BulletTestScene s;
  BulletView& bullet = s.Take(BulletType::TeslaBullet_0, {0, 0, 0});
  bullet.appliedDamage = 8;
  bullet.targetsInSequence = 2;
  EXPECT_FLOAT_EQ(bullet.GetDPS(0.5f), 2.f * 8.f * 3.f);
}

}  // namespace
}  // namespace player::testing
