// The heavy sniper: one homing bullet per shot like the plain weapon, but each shot may be a
// lucky one that kills outright (the largest float as damage; the enemy then shows the
// lucky-shot effect). The chance is the level's LuckyHitChance unless the template fixes it.
#pragma once

#include "player/weapons/BaseWeapon.h"

namespace player {

class BMG : public BaseWeapon {
 public:
  // The damage of a lucky shot: enemies treat a hit of at least this much as one.
  static constexpr float LuckyShotDamage = 3.40282347e+38f;

  bool overrideLuckyHitChance = false;
  float luckyHitChance = 0.f;

  void Visit(platform::content::FieldVisitor& v) override;
  void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) override;
  void UpdateStats(int currentWeaponLevel) override;

  float DefaultHitChance() const { return defaultHitChance; }
  float DefaultDamage() const { return defaultDamage; }

 private:
  float defaultHitChance = 0.f;
  float defaultDamage = 0.f;
};

}  // namespace player
