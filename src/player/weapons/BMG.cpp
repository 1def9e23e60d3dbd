/*
 * Fires a shot with either the level's plain damage or LuckyShotDamage, by a random draw;
 * UpdateStats must run first, as it loads the level's damage and chance.
 */
#include "player/weapons/BMG.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/Random.h"

namespace player {

void BMG::Visit(platform::content::FieldVisitor& v) {
  BaseWeapon::Visit(v);
  v.Field("overrideLuckyHitChance", overrideLuckyHitChance);
  v.Field("luckyHitChance", luckyHitChance);
}

void BMG::UpdateStats(int currentWeaponLevel) {
  BaseWeapon::UpdateStats(currentWeaponLevel);
  defaultDamage = Stat(currentWeaponLevel, shared::WeaponStatType::Damage);
  defaultHitChance = Stat(currentWeaponLevel, shared::WeaponStatType::LuckyHitChance);
}

void BMG::Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>&) {
  spawnBulletModel.TargetEnemy = targetEnemy;
  const float chance = overrideLuckyHitChance ? luckyHitChance : defaultHitChance;
  const float r = random().Value();
  // r may land on 1 itself, and a sure shot must still be sure.
  const bool lucky = r < chance || chance >= 1.f;
  // Written on every shot, so a lucky one does not carry over to the next. With a chance of 0.25 a
  // draw of 0.1 is lucky and 0.25 is not.
  spawnBulletModel.CustomDamage = lucky ? LuckyShotDamage : defaultDamage;
  DispatchShot();
}

}  // namespace player
