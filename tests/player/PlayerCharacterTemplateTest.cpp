/*
 * Spawns the soldier in the test scene and checks that he loads without logged errors, that his
 * parts are connected, and that his weapon and hit points take their values from the tuning data.
 */
#include <gtest/gtest.h>

#include "PlayerCharacterTestScene.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "player/HitpointsBar.h"
#include "player/IWeapon.h"

namespace player::testing {
namespace {

TEST(PlayerCharacterTemplate, LoadsCleanAndWiresItsParts) {
  // Created before the scene, so that errors logged while the scene and the soldier are loaded are
  // counted too.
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
  // The rate is in shots per unit of time, so the pause between shots is its inverse.
  EXPECT_FLOAT_EQ(soldier.CurrentWeapon()->ReloadTime(), 1.f / s.tuning.shootingRate);
  EXPECT_FLOAT_EQ(soldier.MaxHitpoints(), s.tuning.hp);
  // The mediator started play on registration.
  EXPECT_TRUE(s.gameModel->IsGameGoing());
  // The save can ask the soldier's object whether he is dead.
  EXPECT_TRUE(s.soldierObject->GetComponent<data::IPlayerLife>());
}

}  // namespace
}  // namespace player::testing
