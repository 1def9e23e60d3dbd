// One weapon as a data asset of its own file ("Weapons/Assault"): its id in the save, unlock
// level, display texts, level table and the templates and sound it uses.
#pragma once

#include <string>
#include <vector>

#include "platform/content/FieldVisitor.h"
#include "shared/SharedEnums.h"

namespace data {

struct WeaponStatInfo {
  shared::WeaponStatType Type = shared::WeaponStatType::Damage;
  float Value = 0;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Value", Value);
  }
};

struct WeaponLevelInfo {
  int UpradeToNextCost = 0;
  std::vector<WeaponStatInfo> WeaponStats;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("UpradeToNextCost", UpradeToNextCost);
    v.Field("WeaponStats", WeaponStats);
  }
};

class WeaponInfo {
 public:
  std::string Id;
  int UnlockLevel = 0;
  std::string Name;
  std::string Description;
  std::vector<WeaponLevelInfo> Levels;
  std::string Icon;           // sprite name
  std::string NewWeaponIcon;  // sprite name
  shared::WeaponType WeaponType = shared::WeaponType::Assault;
  shared::BulletType BulletType = shared::BulletType::DefaultBullet;
  shared::ShootFxType ShootFxType = shared::ShootFxType::PlayerShootFx;
  int ParentTransformIndex = 0;
  shared::SoundType SoundType = shared::SoundType::WeaponRifle;

  // Authoring aid: one damage-per-second entry per level (Damage x ShootingRate).
  void UpdateDPSes();
  const std::vector<float>& LevelDPSes() const { return levelDPSes; }

  void Visit(platform::content::FieldVisitor& v);

 private:
  std::vector<float> levelDPSes;
};

}  // namespace data
