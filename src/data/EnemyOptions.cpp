/*
 * Offers this tuning object to the rest of the context by type and lists its fields for loading.
 * Both methods work on the same instance, so whoever injects EnemyOptions sees the values the
 * visitor filled in.
 */
#include "data/EnemyOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void EnemyOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<EnemyOptions>(this);
}

// Each text is the key the value is stored under, so a member can be renamed freely but its text
// must stay.
void EnemyOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("SpawnScalingTime", SpawnScalingTime);
  v.Field("CurrencyPositionY", CurrencyPositionY);
  v.Field("LookAtTime", LookAtTime);
  v.Field("BurningDamage", BurningDamage);
  v.Field("BurningDelay", BurningDelay);
  v.Field("AttackedHelpingRadius", AttackedHelpingRadius);
  v.Field("DeathDelay", DeathDelay);
  v.Field("DeathPhysicsReactingTime", DeathPhysicsReactingTime);
  v.Field("DeathHidingTime", DeathHidingTime);
  v.Field("DeathHidingHeight", DeathHidingHeight);
  v.Field("EnemyPath", EnemyPath);
  v.Field("EnemiesPool", EnemiesPool);
}

}  // namespace data
