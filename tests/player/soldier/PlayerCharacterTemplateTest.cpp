/*
 * Checks the state of a soldier right after he is built from his shipped template: his parts, his
 * weapon and the sizes taken from the weapon's range. Each test makes its own
 * PlayerCharacterTestScene, spawns the soldier through it and compares him with the scene's
 * tuning. Whatever the spawn reads, such as a weapon template or a mount index, has to be in place
 * before SpawnSoldier is called.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PlayerCharacterTestScene.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "player/weapons/IWeapon.h"
#include "shared/HitpointsBar.h"

namespace player::testing {
namespace {

TEST(PlayerCharacterTemplate, LoadsCleanAndWiresItsParts) {
  // Opened before the scene, so errors logged while the scene is built count too.
  platform::core::LogCapture log;
  PlayerCharacterTestScene s;
  auto& soldier = s.SpawnSoldier();
  s.Frames(2);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  EXPECT_EQ(s.soldierObject->tag, "Player");
  EXPECT_TRUE(soldier.body);
  EXPECT_TRUE(soldier.playerBody && soldier.hitpointsBar && soldier.triggerEventsSender && soldier.attackRangeCollider);
  ASSERT_TRUE(soldier.CurrentWeapon());
  EXPECT_EQ(&soldier.CurrentWeapon()->WeaponObject(), soldier.defaultWeaponObject);
  // With the default rate of 4 shots a second this is 0.25 s.
  EXPECT_FLOAT_EQ(soldier.CurrentWeapon()->ReloadTime(), 1.f / s.tuning.shootingRate);
  EXPECT_FLOAT_EQ(soldier.MaxHitpoints(), s.tuning.hp);
  // The mediator started play on registration.
  EXPECT_TRUE(s.gameModel->IsGameGoing());
  // The save can ask the soldier's object whether he is dead.
  EXPECT_TRUE(s.soldierObject->GetComponent<data::IPlayerLife>());
}

TEST(PlayerCharacterTemplate, AWeaponWithATemplateIsMountedInItsHandAndTheDefaultGunPutAway) {
  PlayerCharacterTestScene s;
  std::filesystem::create_directories(s.loader->root() / "Prefabs/Weapons");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // spawn loads it.
  std::ofstream(s.loader->root() / "Prefabs/Weapons/Assault.json")
      << R"({"name": "TestRifle", "components": [{"type": "PlaceholderWeapon"}]})";
  // An index past the mounts takes the last mount.
  s.playerOptions->Weapons[0]->ParentTransformIndex = 5;
  auto& soldier = s.SpawnSoldier();
  ASSERT_TRUE(soldier.CurrentWeapon());
  auto& weapon = soldier.CurrentWeapon()->WeaponObject();
  EXPECT_EQ(weapon.name, "TestRifle");
  EXPECT_EQ(weapon.transform().parent(), &soldier.weaponParentTransforms.back()->transform());
  EXPECT_FALSE(soldier.defaultWeaponObject->activeSelf());
  // The range sphere and its marker follow the weapon's range.
  EXPECT_FLOAT_EQ(soldier.attackRangeCollider->radius(), s.tuning.distance);
  // The scene sets AttackRangeRadiusRatio to 1, so both sizes equal the plain distance, 7 by
  // default.
  EXPECT_FLOAT_EQ(soldier.attackRangeObject->transform().localScale().x, s.tuning.distance);
}

}  // namespace
}  // namespace player::testing
