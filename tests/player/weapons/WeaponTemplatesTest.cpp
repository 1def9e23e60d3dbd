/*
 * Checks shipped weapon content by loading bullet, muzzle flash and weapon templates plus the
 * weapon assets, then comparing their wiring and values with what the game classes need. The tests
 * walk fixed tables of enum values, and the enum name or the path derived from it leads to the
 * content. Each test builds its own BulletTestScene, so pools and loaded objects are not shared
 * between tests. A log capture spans the scene's whole life, and its error count is checked last,
 * so a template that loads but logs an error still fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "BulletTestScene.h"
#include "data/WeaponInfo.h"
#include "platform/anim/ParticleEffect.h"
#include "player/fx/ShootFx.h"
#include "player/weapons/BMG.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/Firethrower.h"
#include "player/weapons/Minigun.h"
#include "player/weapons/Shotgun.h"
#include "progression/StatsHelper.h"
#include "shared/EnumHelper.h"

namespace player::testing {
namespace {

using shared::BulletType;
using shared::ShootFxType;
using shared::WeaponStatType;
using shared::WeaponType;

// These tables are written by hand, so a new enum value is tested only once it is added here.
constexpr BulletType kBulletTypes[] = {
    BulletType::DefaultBullet,   BulletType::CannonBullet_1,    BulletType::CannonBullet_2,
    BulletType::CannonBullet_3,  BulletType::DefaultBullet_Big, BulletType::TeslaBullet_0,
    BulletType::TeslaBullet_1,   BulletType::TeslaBullet_2,     BulletType::GrenadeBullet_0,
    BulletType::ShotgunBullet_0, BulletType::PlaneBomb_0,       BulletType::MinigunBullet_0};
constexpr ShootFxType kShootFxTypes[] = {ShootFxType::PlayerShootFx,    ShootFxType::CannonShootFx_1,
                                         ShootFxType::CannonShootFx_2,  ShootFxType::TeslaShootFx_0,
                                         ShootFxType::GrenadeShootFx_0, ShootFxType::ShotgunShootFx_0};
// Two tests walk this table, and Assault has to stay first because the asset test compares the
// first collected id with "assault".
constexpr WeaponType kWeaponTypes[] = {WeaponType::Assault, WeaponType::GrenadeGun, WeaponType::Shotgun,
                                       WeaponType::Pistol,  WeaponType::MachineGun, WeaponType::BMG,
                                       WeaponType::Minigun, WeaponType::TeslaGun,   WeaponType::Firethrower};

// Every bullet template builds cleanly, carries the pool key it is stored under and values a
// bullet can fly with.
TEST(WeaponTemplates, EveryBulletTemplateLoadsWithItsOwnKey) {
  // Declared before the scene so that errors logged while the scene is being built are counted
  // too.
  platform::core::LogCapture log;
  BulletTestScene s;
  for (BulletType type : kBulletTypes) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    IBullet* bullet = s.bulletsPool->Take(type);
    // A failed ASSERT leaves the whole test, so the types after this one are not checked in that
    // run; the EXPECT lines below let the loop go on.
    ASSERT_NE(bullet, nullptr);
    auto* view = dynamic_cast<BulletView*>(bullet);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->type, type);
    EXPECT_EQ(bullet->BulletObject().parent(), s.bulletsContainer);
    EXPECT_GT(view->movingSpeed, 0.f);
    EXPECT_GT(view->damagingDistance, 0.f);
    EXPECT_GT(view->lifeTimeDistance, 0.f);
    EXPECT_GT(bullet->AppliedDamage(), 0.f);
    // Either kind of trail is enough; a template need not have both.
    EXPECT_TRUE(view->trailRenderer || view->trailFx);
    EXPECT_NE(bullet->BulletObject().GetComponentInChildren<platform::render::MeshRenderer>(), nullptr);
  }
  // Tesla bolts chain, cannon balls from the second upgrade on and grenades splash.
  auto view = [&](BulletType t) { return dynamic_cast<BulletView*>(s.bulletsPool->Take(t)); };
  // The lambda takes a further bullet from the pool, as none of those taken in the loop was given
  // back.
  EXPECT_GT(view(BulletType::TeslaBullet_0)->targetsInSequence, 0);
  EXPECT_GT(view(BulletType::GrenadeBullet_0)->splashRadius, 0.f);
  EXPECT_GT(view(BulletType::CannonBullet_2)->splashRadius, 0.f);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// A flash passes when its particle effects together hold at least one live particle, so a single
// empty effect among several is no failure.
TEST(WeaponTemplates, EveryMuzzleFlashLoadsAndShowsParticles) {
  platform::core::LogCapture log;
  BulletTestScene s;
  for (ShootFxType type : kShootFxTypes) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    shared::IFx* fx = s.fxPool->Take(type);
    ASSERT_NE(fx, nullptr);
    auto* shootFx = dynamic_cast<ShootFx*>(fx);
    ASSERT_NE(shootFx, nullptr);
    ASSERT_NE(shootFx->mainParticleSystem, nullptr);
    // Particles appear only as time passes, so the count is read after a few frames rather than
    // right after Take.
    s.Frames(3);
    int particles = 0;
    for (auto* effect : fx->FxObject().GetComponentsInChildren<platform::anim::ParticleEffect>())
      particles += effect->particleCount();
    EXPECT_GT(particles, 0);
  }
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// Each weapon template holds the weapon class its kind needs, with a muzzle in front of it.
TEST(WeaponTemplates, EveryWeaponTemplateCarriesItsWeaponClass) {
  platform::core::LogCapture log;
  BulletTestScene s;
  for (WeaponType type : kWeaponTypes) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    platform::core::GameObject* object = s.loader.Instantiate(shared::PrefabsManager::PathOf(type));
    ASSERT_NE(object, nullptr);
    auto* weapon = object->GetComponentInChildren<IWeapon>(true);
    ASSERT_NE(weapon, nullptr);
    auto* base = dynamic_cast<BaseWeapon*>(weapon);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->firePoint, nullptr);
    // The position is local, so the muzzle must lie more than 0.1 along its parent's z axis,
    // wherever the weapon itself stands.
    EXPECT_GT(base->firePoint->transform().localPosition().z, 0.1f);
    EXPECT_NE(object->GetComponentInChildren<platform::render::MeshRenderer>(), nullptr);
    switch (type) {
      case WeaponType::Minigun:
        EXPECT_NE(dynamic_cast<Minigun*>(weapon), nullptr);
        break;
      case WeaponType::Shotgun: {
        auto* shotgun = dynamic_cast<Shotgun*>(weapon);
        ASSERT_NE(shotgun, nullptr);
        // Must hold before the next check reads the container's children. That check takes y as an
        // exclusive upper bound: with y at 6 at most five pellets are expected, so five child
        // directions suffice.
        ASSERT_NE(shotgun->directionsContainer, nullptr);
        // Never more pellets than directions.
        EXPECT_LE(shotgun->minMaxFractions.y - 1, static_cast<int>(shotgun->directionsContainer->children().size()));
        break;
      }
      case WeaponType::BMG:
        EXPECT_NE(dynamic_cast<BMG*>(weapon), nullptr);
        break;
      case WeaponType::Firethrower: {
        auto* flamer = dynamic_cast<Firethrower*>(weapon);
        ASSERT_NE(flamer, nullptr);
        EXPECT_NE(flamer->fireParticle, nullptr);
        EXPECT_GT(flamer->flameDamage, 0.f);
        break;
      }
      default:
        // Compares the exact class, because a subclass such as Minigun would also pass the cast to
        // BaseWeapon above. Assault, GrenadeGun, Pistol, MachineGun and TeslaGun end up here.
        EXPECT_EQ(typeid(*weapon), typeid(BaseWeapon));
    }
  }
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// The nine weapon assets: their templates exist, every level lists the four stats, values never
// fall from one level to the next and upgrade prices rise until the last level.
TEST(WeaponTemplates, EveryWeaponAssetHasAFullLevelTable) {
  platform::core::LogCapture log;
  BulletTestScene s;
  std::vector<std::string> ids;
  for (WeaponType type : kWeaponTypes) {
    const std::string name(shared::EnumHelper::Name(type));
    SCOPED_TRACE(name);
    auto info = s.loader.LoadAsset<data::WeaponInfo>("Weapons/" + name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->WeaponType, type);
    EXPECT_FALSE(info->Id.empty());
    EXPECT_FALSE(info->Name.empty());
    EXPECT_FALSE(info->Description.empty());
    EXPECT_TRUE(s.loader.Exists(shared::PrefabsManager::PathOf(info->BulletType)));
    EXPECT_TRUE(s.loader.Exists(shared::PrefabsManager::PathOf(info->ShootFxType)));
    ASSERT_GE(info->Levels.size(), 5u);
    for (size_t level = 0; level < info->Levels.size(); ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      for (WeaponStatType stat : {WeaponStatType::Damage, WeaponStatType::ShootingRate, WeaponStatType::Distance,
                                  WeaponStatType::LuckyHitChance}) {
        const auto& stats = info->Levels[level].WeaponStats;
        // Looks in the level's own list, so the order of the stats does not matter, only that each
        // kind is present.
        EXPECT_TRUE(std::any_of(stats.begin(), stats.end(), [&](auto& st) { return st.Type == stat; }));
        // Level 0 has no predecessor to compare with. From level 1 on an equal value passes, so an
        // upgrade may leave some stats unchanged.
        if (level > 0) {
          const int l = static_cast<int>(level);
          EXPECT_GE(progression::StatsHelper::WeaponStatValue(*info, l, stat),
                    progression::StatsHelper::WeaponStatValue(*info, l - 1, stat));
        }
      }
      EXPECT_GT(progression::StatsHelper::WeaponStatValue(*info, static_cast<int>(level), WeaponStatType::ShootingRate),
                0.f);
      const int cost = info->Levels[level].UpradeToNextCost;
      // The last level has nothing to upgrade to, so its price must be 0. With five levels, prices
      // of 10, 20, 30, 40, 0 pass, while 10, 20, 20, 40, 0 fail at level 2 because the rise must
      // be strict.
      if (level + 1 == info->Levels.size()) {
        EXPECT_EQ(cost, 0);
      } else if (level > 0) {
        EXPECT_GT(cost, info->Levels[level - 1].UpradeToNextCost);
      }
    }
    ids.push_back(info->Id);
  }
  // Has to run before the sort, while the ids still stand in table order.
  EXPECT_EQ(ids.front(), "assault");
  std::sort(ids.begin(), ids.end());
  // std::unique only drops equal neighbours, hence the sort. It returns the end only if nothing
  // was dropped: a, b, c passes, while a, a, b returns one position earlier and fails.
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
}  // namespace player::testing
