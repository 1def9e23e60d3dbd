// The flamethrower fires no bullets: each shot burns and damages every enemy in range that
// stands inside a cone of damageRangeAngles degrees around the line to the target, and plays
// the flame. Damage and burn time are its own values; the level table gives rate and range.
#pragma once

#include <vector>

#include "player/weapons/BaseWeapon.h"

namespace platform::anim {
class ParticleEffect;
}

namespace player {

class Firethrower : public BaseWeapon {
 public:
  float burningDuration = 2.f;
  float flameDamage = 5.f;
  float damageRangeAngles = 25.f;
  platform::anim::ParticleEffect* fireParticle = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;
  void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) override;

  // The enemies the last shot reached.
  const std::vector<campaign::IEnemy*>& DamagedEnemies() const { return damagedEnemies; }

 private:
  std::vector<campaign::IEnemy*> damagedEnemies;
};

}  // namespace player
