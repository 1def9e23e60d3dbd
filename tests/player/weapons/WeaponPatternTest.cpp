/*
 * Checks what weapons send out when they shoot, without launching bullets. A rig loads a weapon's
 * template, initialises it with a private signal and level 0 stats, and copies each spawn request
 * into a list that the tests compare with the stats table and the expected pattern. The
 * flamethrower sends no request and hurts enemies directly, so its results are read from the
 * enemies' own records. Random behaviour is judged over hundreds of shots, by the extremes seen or
 * by the share of lucky ones.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BulletTestScene.h"
#include "data/WeaponInfo.h"
#include "platform/anim/ParticleEffect.h"
#include "player/weapons/BMG.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/Firethrower.h"
#include "player/weapons/Shotgun.h"
#include "progression/StatsHelper.h"
#include "shared/EnumHelper.h"

namespace player::testing {
namespace {

using shared::WeaponStatType;
using shared::WeaponType;

// One shot as the spawn command would read it.
struct Shot {
  // Null for a straight shot, which follows its direction instead of an enemy.
  campaign::IEnemy* target;
  float damage;
  // Serves as the identity of a direction: two shots with the same pointer used the same spread
  // transform.
  platform::core::Transform* firePosition;
  // Copied while the signal is being sent, since the transform may turn before the test looks at
  // it.
  glm::vec3 direction;
  shared::BulletType bullet;
  shared::ShootFxType fx;
  shared::DamageSourceType source;
};

// Rounding can push the dot product of two parallel unit vectors just past 1, where acos gives
// NaN, hence the clamp. Neither vector may be zero. For (1, 0, 0) and (1, 0, 1) the result is 45.
float AngleDeg(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
}

// A weapon from its shipped template and asset, held by an aiming body at the origin, firing
// into a recording signal.
struct WeaponRig {
  // A given weaponInfo replaces only the stats asset; the template is still chosen by type. The
  // listener captures this, so a rig must not be copied or moved.
  explicit WeaponRig(BulletTestScene& s, WeaponType type, std::shared_ptr<data::WeaponInfo> weaponInfo = nullptr)
      : scene(s) {
    info = weaponInfo ? weaponInfo
                      : s.loader.LoadAsset<data::WeaponInfo>("Weapons/" + std::string(shared::EnumHelper::Name(type)));
    body = &s.world.CreateGameObject("PlayerBody");
    platform::core::GameObject* object = s.loader.Instantiate(shared::PrefabsManager::PathOf(type), &body->transform());
    EXPECT_NE(object, nullptr);
    weapon = object ? dynamic_cast<BaseWeapon*>(object->GetComponentInChildren<IWeapon>(true)) : nullptr;
    EXPECT_NE(weapon, nullptr);
    // This signal belongs to the rig and has no spawn command bound to it, so a shot ends here as
    // a record and no bullet enters the scene.
    signal.AddListener([this](shared::SpawnBulletModel* m) {
      shots.push_back({m->TargetEnemy, m->CustomDamage, m->FirePosition, m->FirePosition->forward(), m->BulletPrefab,
                       m->FxPrefab, m->SourceType});
    });
    // Init hands over the stats, the signal and the body's transform to aim by. UpdateStats(0)
    // then selects the first level, so a test that wants another level has to call it again.
    weapon->Init(*info, &signal, &body->transform());
    weapon->UpdateStats(0);
  }
  // Reads the table directly rather than asking the weapon, which gives the tests a value to
  // compare the weapon with.
  float Stat(WeaponStatType type, int level = 0) const {
    return progression::StatsHelper::WeaponStatValue(*info, level, type);
  }

  BulletTestScene& scene;
  std::shared_ptr<data::WeaponInfo> info;
  platform::core::GameObject* body = nullptr;
  BaseWeapon* weapon = nullptr;
  shared::SpawnBulletSignal signal;
  std::vector<Shot> shots;
};

// Each kind fires its own pattern: the plain weapons one homing bullet at the target, the
// minigun one straight bullet along a random spread direction, the shotgun several pellets
// along distinct directions, the flamethrower none. Rate and range come from the level table.
TEST(WeaponPattern, EveryWeaponKindFiresItsPattern) {
  struct Case {
    WeaponType type;
    int minBullets, maxBullets;  // per shot
    bool homing;
    float maxSpreadDeg;  // from the aim, for straight bullets
  };
  const Case cases[] = {
      {WeaponType::Assault, 1, 1, true, 0},      {WeaponType::GrenadeGun, 1, 1, true, 0},
      {WeaponType::Shotgun, 4, 6, false, 20},    {WeaponType::Pistol, 1, 1, true, 0},
      {WeaponType::MachineGun, 1, 1, true, 0},   {WeaponType::BMG, 1, 1, true, 0},
      {WeaponType::Minigun, 1, 1, false, 8},     {WeaponType::TeslaGun, 1, 1, true, 0},
      {WeaponType::Firethrower, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(c.type)));
    BulletTestScene s;
    WeaponRig rig(s, c.type);
    ASSERT_NE(rig.weapon, nullptr);
    // The rate is in shots per second and the reload time is its inverse, so a rate of 4 gives
    // 0.25 seconds.
    EXPECT_FLOAT_EQ(rig.weapon->ReloadTime(), 1.f / rig.Stat(WeaponStatType::ShootingRate));
    EXPECT_FLOAT_EQ(rig.weapon->GetAttackRange(0), rig.Stat(WeaponStatType::Distance));
    EXPECT_FLOAT_EQ(rig.weapon->GetAttackRange(2), rig.Stat(WeaponStatType::Distance, 2));

    // The soldier turns to the right; the weapon itself is left facing ahead.
    rig.body->transform().SetForward({1, 0, 0});
    TestEnemy& target = s.AddEnemy({4, 0, 0});
    const std::vector<campaign::IEnemy*> inRange = {&target};
    std::set<platform::core::Transform*> directionsUsed;
    constexpr int kShots = 200;
    // Both start outside the possible range, so the first shot replaces them. A weapon that fires
    // nothing ends with 0 in both.
    int fewest = 1000, most = -1;
    for (int i = 0; i < kShots; ++i) {
      // The records of this shot are those from this index on; earlier ones belong to previous
      // shots.
      const size_t before = rig.shots.size();
      rig.weapon->Shoot(&target, inRange);
      const int fired = static_cast<int>(rig.shots.size() - before);
      fewest = std::min(fewest, fired);
      most = std::max(most, fired);
      std::set<platform::core::Transform*> thisShot;
      for (size_t k = before; k < rig.shots.size(); ++k) {
        const Shot& shot = rig.shots[k];
        EXPECT_EQ(shot.bullet, rig.info->BulletType);
        EXPECT_EQ(shot.fx, rig.info->ShootFxType);
        EXPECT_EQ(shot.source, shared::DamageSourceType::Player);
        // The BMG is left out because a lucky shot carries FLT_MAX instead of the level's damage;
        // its own test covers both amounts.
        if (c.type != WeaponType::BMG) {
          EXPECT_FLOAT_EQ(shot.damage, rig.Stat(WeaponStatType::Damage));
        }
        if (c.homing) {
          EXPECT_EQ(shot.target, &target);
          EXPECT_EQ(shot.firePosition, &rig.weapon->FirePoint());
        } else {
          EXPECT_EQ(shot.target, nullptr);
          // Measured from the body's new facing along X, so a weapon that kept its old heading
          // along Z would be about 90 degrees off and fail.
          EXPECT_LE(AngleDeg(shot.direction, {1, 0, 0}), c.maxSpreadDeg);
          thisShot.insert(shot.firePosition);
          directionsUsed.insert(shot.firePosition);
        }
      }
      if (!c.homing) {
        // A set drops repeats, so a size equal to the number fired means that no two pellets of
        // this shot shared a transform.
        EXPECT_EQ(static_cast<int>(thisShot.size()), fired);  // one direction per pellet
      }
    }
    // Equality at both ends means that the extremes must really occur: among the 200 shotgun
    // blasts at least one has 4 pellets and at least one has 6, with none beyond.
    EXPECT_EQ(fewest, c.minBullets);
    EXPECT_EQ(most, c.maxBullets);
    if (!c.homing && c.maxBullets > 0) {
      // Guards against a spread that keeps picking the same one or two directions, which a check
      // of single shots would miss for the minigun.
      EXPECT_GE(directionsUsed.size(), 3u);
    }
    // One hit per Shoot call. The count holds even if the target dies on the way, because
    // TestEnemy also records hits taken while dead.
    if (c.type == WeaponType::Firethrower) {
      EXPECT_EQ(target.hits.size(), static_cast<size_t>(kShots));
    }
  }
}

TEST(WeaponPattern, RateAndRangeFollowTheLevel) {
  BulletTestScene s;
  auto info = std::make_shared<data::WeaponInfo>();
  info->Id = "test";
  info->Levels = {{0, {{WeaponStatType::Damage, 3}, {WeaponStatType::ShootingRate, 2}, {WeaponStatType::Distance, 6}}},
                  {0, {{WeaponStatType::Damage, 5}, {WeaponStatType::ShootingRate, 4}, {WeaponStatType::Distance, 9}}}};
  // The rig has already applied level 0: a rate of 2 gives 0.5 seconds and the damage is 3. Level
  // 1 has a rate of 4, hence 0.25, and a damage of 5.
  WeaponRig rig(s, WeaponType::Assault, info);
  EXPECT_FLOAT_EQ(rig.weapon->ReloadTime(), 0.5f);
  EXPECT_FLOAT_EQ(rig.weapon->BulletModel().CustomDamage, 3.f);
  rig.weapon->UpdateStats(1);
  EXPECT_FLOAT_EQ(rig.weapon->ReloadTime(), 0.25f);
  EXPECT_FLOAT_EQ(rig.weapon->BulletModel().CustomDamage, 5.f);
  EXPECT_FLOAT_EQ(rig.weapon->GetAttackRange(1), 9.f);
}

TEST(WeaponPattern, ShotgunFiresFromTheLowerCountUpToButNotTheUpperOne) {
  BulletTestScene s;
  WeaponRig rig(s, WeaponType::Shotgun);
  auto* shotgun = dynamic_cast<Shotgun*>(rig.weapon);
  ASSERT_NE(shotgun, nullptr);
  shotgun->minMaxFractions = {3, 6};
  std::set<int> counts;
  for (int i = 0; i < 300; ++i) {
    const size_t before = rig.shots.size();
    // The shotgun needs neither a target nor enemies in range, since its pellets fly along
    // directions.
    shotgun->Shoot(nullptr, {});
    counts.insert(static_cast<int>(rig.shots.size() - before));
  }
  // The range is half open, so {3, 6} gives 3, 4 or 5. The exact comparison fails if 6 appears and
  // also if one of the three never does.
  EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

// The BMG's lucky hit: the level's chance, or the template's own when it overrides it; a lucky
// shot carries the largest float as damage, any other the level's damage.
TEST(WeaponPattern, BmgLuckyHitsFollowTheirChance) {
  struct Case {
    const char* name;
    float levelChance;
    bool override;
    float overrideChance;
    // For a chance of 0.25, about 250 of 1,000 shots are lucky with a standard deviation near 14.
    // The bounds of 180 and 320 lie about five deviations away, so a chance failure is very
    // unlikely.
    float minLucky, maxLucky;  // share of 1,000 shots
  };
  const Case cases[] = {
      {"never", 0, false, 0, 0, 0},
      {"always", 1, false, 0, 1, 1},
      {"override to never", 1, true, 0, 0, 0},
      {"override to always", 0, true, 1, 1, 1},
      {"one in four", 0.25f, false, 0, 0.18f, 0.32f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulletTestScene s;
    auto info = std::make_shared<data::WeaponInfo>();
    info->Id = "bmg";
    info->WeaponType = WeaponType::BMG;
    info->Levels = {{0,
                     {{WeaponStatType::Damage, 60},
                      {WeaponStatType::ShootingRate, 1},
                      {WeaponStatType::Distance, 10},
                      {WeaponStatType::LuckyHitChance, c.levelChance}}}};
    WeaponRig rig(s, WeaponType::BMG, info);
    auto* bmg = dynamic_cast<BMG*>(rig.weapon);
    ASSERT_NE(bmg, nullptr);
    // Set after the rig has run Init and UpdateStats, so the override cases pass only if the
    // weapon takes these fields into account when it shoots.
    bmg->overrideLuckyHitChance = c.override;
    bmg->luckyHitChance = c.overrideChance;
    TestEnemy& target = s.AddEnemy({0, 0, 5});
    int lucky = 0;
    for (int i = 0; i < 1000; ++i) bmg->Shoot(&target, {&target});
    for (const Shot& shot : rig.shots) {
      EXPECT_EQ(shot.target, &target);
      // Exact comparison works because the lucky amount is passed on as it is, not computed.
      if (shot.damage == FLT_MAX) {
        ++lucky;
      } else {
        EXPECT_FLOAT_EQ(shot.damage, 60.f);
      }
    }
    EXPECT_GE(lucky / 1000.f, c.minLucky);
    EXPECT_LE(lucky / 1000.f, c.maxLucky);
  }
}

// The flame reaches every enemy in range inside its cone around the line to the target, even
// behind the target or already dead, and nothing outside the cone or out of range; each is set
// burning first, then damaged from the muzzle.
TEST(WeaponPattern, FlameBurnsEveryEnemyInRangeInsideItsCone) {
  BulletTestScene s;
  WeaponRig rig(s, WeaponType::Firethrower);
  auto* flamer = dynamic_cast<Firethrower*>(rig.weapon);
  ASSERT_NE(flamer, nullptr);
  // The limit counts to either side of the line to the target: 18 degrees is inside, while -23 is
  // outside.
  flamer->damageRangeAngles = 20;
  // Angles and distances are laid out from the muzzle, not from the body's origin, so an offset in
  // the template does not shift enemies across the edge of the cone.
  const glm::vec3 muzzle = flamer->FirePoint().position();
  // Zero degrees points along +Z and positive angles turn towards +X, so at(18, 2) lies about
  // (0.62, 0, 1.90) from the muzzle.
  auto at = [&](float degrees, float distance) {
    const float r = glm::radians(degrees);
    return muzzle + glm::vec3(std::sin(r), 0, std::cos(r)) * distance;
  };
  TestEnemy& target = s.AddEnemy(at(0, 3));
  TestEnemy& behind = s.AddEnemy(at(0, 6));
  TestEnemy& edgeInside = s.AddEnemy(at(18, 2));
  TestEnemy& edgeOutside = s.AddEnemy(at(-23, 2));
  TestEnemy& deadInCone = s.AddEnemy(at(5, 2));
  deadInCone.dead = true;
  TestEnemy& outOfRange = s.AddEnemy(at(0, 4));  // in the cone, not in the soldier's range list
  // The enemy outside the cone comes first on purpose of the check below: the result must be this
  // list without it, in the same order.
  const std::vector<campaign::IEnemy*> inRange = {&edgeOutside, &target, &behind, &edgeInside, &deadInCone};

  flamer->Shoot(&target, inRange);
  EXPECT_TRUE(rig.shots.empty());
  EXPECT_EQ(flamer->DamagedEnemies(), (std::vector<campaign::IEnemy*>{&target, &behind, &edgeInside, &deadInCone}));
  for (TestEnemy* e : {&target, &behind, &edgeInside}) {
    // Effect before damage. Swapped calls would give "DE" and fail.
    EXPECT_EQ(e->calls, "ED");
    ASSERT_EQ(e->effects.size(), 1u);
    EXPECT_EQ(e->effects[0].type, shared::DamageEffectType::Burning);
    // The effect itself carries no amount; the harm of the shot comes through ApplyDamage.
    EXPECT_FLOAT_EQ(e->effects[0].amount, 0.f);
    EXPECT_FLOAT_EQ(e->effects[0].duration, flamer->burningDuration);
    EXPECT_FLOAT_EQ(e->hits[0].amount, flamer->flameDamage);
    EXPECT_EQ(e->hits[0].position, &flamer->FirePoint());
    EXPECT_EQ(e->hits[0].source, shared::DamageSourceType::Player);
  }
  EXPECT_EQ(deadInCone.calls, "ED");  // the enemy itself ignores it
  EXPECT_TRUE(edgeOutside.calls.empty());
  EXPECT_TRUE(outOfRange.calls.empty());
  // Fatal, because the next line dereferences the pointer.
  ASSERT_NE(flamer->fireParticle, nullptr);
  EXPECT_TRUE(flamer->fireParticle->IsPlaying());
}

}  // namespace
}  // namespace player::testing
