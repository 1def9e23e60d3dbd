// The flame tower: instead of bullets, each reload it burns every enemy in range whose
// direction lies within a cone around the gun's forward, and it keeps its flame sound
// running only while it has a target.
#pragma once

#include "player/towers/BaseTowerView.h"

namespace platform::anim {
class ParticleEffect;
}

namespace player {

class FlameTowerView : public BaseTowerView {
 public:
  float burningDuration = 3.f;
  float flameDamage = 10.f;
  float damageRangeAngles = 30.f;  // half-angle of the cone, degrees
  platform::anim::ParticleEffect* fireParticle = nullptr;
  int SoundId = -1;

  void Visit(platform::content::FieldVisitor& v) override;
  void Update() override;
  void ProcessShoot() override;
  float GetDPS(shared::PrefabsManager& prefabs) override;
  void InitStatsValuesFromPrefab(float& damage, float& fireRate, shared::PrefabsManager& prefabs) override;

  bool PlayingSound() const { return playingSound; }

 private:
  std::vector<campaign::IEnemy*> damagedEnemies;
  bool playingSound = false;
};

}  // namespace player
