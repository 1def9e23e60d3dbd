/*
 * Loads tower templates by turning a TowerType into its content path and instantiating it through
 * the loader of a TowerTestScene. Each test builds its own scene, whose started context attaches
 * mediators to the tower views. The checks go from wiring and bullet choice, through damage growth
 * and panel statistics, to live range detection. Only the last of these advances frames; the
 * others read the state right after instantiation.
 */
#include <gtest/gtest.h>

#include <string>

#include "TowerTestScene.h"
#include "app/GameLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/soldier/AttackRangeSensor.h"
#include "shared/EnumHelper.h"

namespace player::testing {
namespace {

using shared::TowerType;

// Listed by hand, four stages for each of three lines, so a new tower type is covered only once it
// is added here.
constexpr TowerType kTowerTypes[] = {TowerType::Default,      TowerType::Upgraded_1,   TowerType::Upgraded_2,
                                     TowerType::Upgraded_3,   TowerType::DefaultTesla, TowerType::Tesla_1,
                                     TowerType::Tesla_2,      TowerType::Tesla_3,      TowerType::DefaultFlameTower,
                                     TowerType::FlameTower_1, TowerType::FlameTower_2, TowerType::FlameTower_3};

// Every tower template builds without errors, with its gun, muzzle and range sphere wired,
// and the bullet of its line.
TEST(TowerTemplates, EveryTowerTypeLoads) {
  TowerTestScene s;
  platform::core::LogCapture log;
  for (TowerType type : kTowerTypes) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    platform::core::GameObject* o = s.loader.Instantiate(shared::EnumHelper::ToDescription(type));
    ASSERT_NE(o, nullptr);
    auto* tower = o->GetComponent<BaseTowerView>();
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->gun, nullptr);
    ASSERT_NE(tower->firePoint, nullptr);
    ASSERT_NE(tower->triggerEventsSender, nullptr);
    // The range sphere is looked up on the trigger sender's own object, not on the tower root, so
    // both components must share one node.
    auto* sphere = tower->triggerEventsSender->gameObject().GetComponent<platform::physics::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_GT(sphere->radius(), 4.f);
    EXPECT_EQ(sphere->gameObject().layer, app::layers::TowerRange) << "the range meets live enemies only";
    EXPECT_NE(tower->triggerEventsSender->Listener(), nullptr);  // mediated
    EXPECT_GT(tower->reloadTime, 0.f);
    EXPECT_GT(tower->aimingSpeed, 0.f);
    const int line = static_cast<int>(type) / 10;
    const int stage = static_cast<int>(type) % 10;
    auto* flame = dynamic_cast<FlameTowerView*>(tower);
    EXPECT_EQ(flame != nullptr, line == 2);
    if (line == 0) {
      EXPECT_EQ(static_cast<int>(tower->bulletPrefab), 50 + stage);  // DefaultBullet, then CannonBullet_n
    }
    if (line == 1) {
      // Stages 0 and 1 share bullet 60, then stage 2 expects 61 and stage 3 expects 62. The max
      // keeps stage 0 from giving 59.
      EXPECT_EQ(static_cast<int>(tower->bulletPrefab), 60 + std::max(0, stage - 1));
    }
    if (flame) {
      EXPECT_GT(flame->flameDamage, 0.f);
      EXPECT_NE(flame->fireParticle, nullptr);
    }
    EXPECT_NE(o->GetComponentInChildren<platform::render::MeshRenderer>(), nullptr);
  }
  EXPECT_EQ(log.Errors(), 0);
}

// Flame damage grows along the line.
TEST(TowerTemplates, FlameDamageGrowsWithStage) {
  TowerTestScene s;
  // Starting from zero makes the first stage prove its damage is positive; after that, equal
  // damage on two neighbouring stages fails too.
  float previous = 0;
  for (TowerType type :
       {TowerType::DefaultFlameTower, TowerType::FlameTower_1, TowerType::FlameTower_2, TowerType::FlameTower_3}) {
    auto* flame = s.loader.Instantiate(shared::EnumHelper::ToDescription(type))->GetComponent<FlameTowerView>();
    ASSERT_NE(flame, nullptr);
    EXPECT_GT(flame->flameDamage, previous);
    previous = flame->flameDamage;
  }
}

// What the information panel reads: damage per shot from the bullet template (chained tesla
// bolts count once per enemy reached), shots per second from the reload time.
TEST(TowerTemplates, StatsComeFromTheBulletTemplate) {
  TowerTestScene s;
  auto& prefabs = *s.context->injector().Get<shared::PrefabsManager>();
  for (TowerType type : {TowerType::Upgraded_1, TowerType::Tesla_2, TowerType::FlameTower_1}) {
    SCOPED_TRACE(std::string(shared::EnumHelper::Name(type)));
    auto* tower = s.loader.Instantiate(shared::EnumHelper::ToDescription(type))->GetComponent<BaseTowerView>();
    ASSERT_NE(tower, nullptr);
    // Negative starting values make an output that was never written fail the comparisons below.
    float damage = -1, fireRate = -1;
    tower->InitStatsValuesFromPrefab(damage, fireRate, prefabs);
    EXPECT_FLOAT_EQ(fireRate, 1.f / tower->reloadTime);
    if (auto* flame = dynamic_cast<FlameTowerView*>(tower)) {
      EXPECT_FLOAT_EQ(damage, flame->flameDamage);
      // Flame towers take their damage from the view itself, so there is no bullet template to
      // compare with.
      continue;
    }
    auto* bullet =
        s.loader.Instantiate(shared::EnumHelper::ToDescription(tower->bulletPrefab))->GetComponent<BulletView>();
    ASSERT_NE(bullet, nullptr);
    // The first target counts besides the chained ones: 8 damage with 2 further targets gives 8 *
    // 3 = 24, while 0 further targets leaves the plain damage.
    EXPECT_FLOAT_EQ(damage, bullet->appliedDamage * static_cast<float>(bullet->targetsInSequence + 1));
    // The tower's figure must agree with the bullet's own calculation when given this tower's
    // reload time.
    EXPECT_FLOAT_EQ(tower->GetDPS(prefabs), bullet->GetDPS(tower->reloadTime));
  }
}

// The template's range sphere really reports enemies: one walking in is collected, and
// dropped again when it walks out.
TEST(TowerTemplates, RangeSphereCollectsEnemies) {
  TowerTestScene s;
  auto* tower =
      s.loader.Instantiate(shared::EnumHelper::ToDescription(TowerType::Default))->GetComponent<BaseTowerView>();
  ASSERT_NE(tower, nullptr);
  TestEnemy& e = s.AddEnemy({0, 0.5f, 4});
  // A kinematic body without gravity stays where the test puts it, so only the SetPosition call
  // below moves the enemy out of range.
  auto* body = e.gameObject().AddComponent<platform::physics::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  e.gameObject().AddComponent<platform::physics::SphereCollider>()->SetRadius(0.5f);
  // Ten frames of 1/60 s give physics time to step and report the overlap; the list is filled by
  // trigger events, not by AddEnemy.
  s.Frames(10);
  // Must stop the test on failure, since the next line indexes the first element.
  ASSERT_EQ(tower->EnemiesInAttackRange().size(), 1u);
  EXPECT_EQ(tower->EnemiesInAttackRange()[0], &e);
  // Jumps straight from 4 to 60 units away, so leaving is noticed without the enemy crossing the
  // sphere's edge gradually.
  e.transform().SetPosition({0, 0.5f, 60});
  s.Frames(10);
  EXPECT_TRUE(tower->EnemiesInAttackRange().empty());
}

}  // namespace
}  // namespace player::testing
