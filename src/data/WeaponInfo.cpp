/*
 * Works out one damage-per-second figure per weapon level and passes the asset's fields to a
 * visitor, those computed figures included.
 */
#include "data/WeaponInfo.h"

namespace data {

void WeaponInfo::UpdateDPSes() {
  levelDPSes.clear();
  for (const auto& level : Levels) {
    // Both start at 0 for each level, so a level lacking either stat yields 0; of repeated stats
    // the last counts. Damage 12 at ShootingRate 5 gives 60.
    float damage = 0, rate = 0;
    for (const auto& stat : level.WeaponStats) {
      if (stat.Type == shared::WeaponStatType::Damage) damage = stat.Value;
      if (stat.Type == shared::WeaponStatType::ShootingRate) rate = stat.Value;
    }
    levelDPSes.push_back(damage * rate);
  }
}

void WeaponInfo::Visit(platform::content::FieldVisitor& v) {
  v.Field("Id", Id);
  v.Field("UnlockLevel", UnlockLevel);
  v.Field("Name", Name);
  v.Field("Description", Description);
  v.Field("Levels", Levels);
  v.Field("Icon", Icon);
  v.Field("NewWeaponIcon", NewWeaponIcon);
  v.Field("WeaponType", WeaponType);
  v.Field("BulletType", BulletType);
  v.Field("ShootFxType", ShootFxType);
  v.Field("ParentTransformIndex", ParentTransformIndex);
  v.Field("SoundType", SoundType);
  v.Field("levelDPSes", levelDPSes);
}

}  // namespace data
