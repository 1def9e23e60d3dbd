// Tuning shared by every enemy: spawn and death timings, burning, helping radius, the road
// they walk and the parent of pooled enemies.
#pragma once

#include "data/BaseOptions.h"

namespace data {

class EnemyOptions : public BaseOptions {
 public:
  float SpawnScalingTime = 0;
  float CurrencyPositionY = 0;
  float LookAtTime = 0;
  float BurningDamage = 0;
  float BurningDelay = 0;
  float AttackedHelpingRadius = 0;
  float DeathDelay = 0;
  float DeathPhysicsReactingTime = 0;
  float DeathHidingTime = 0;
  float DeathHidingHeight = 0;
  platform::core::GameObject* EnemyPath = nullptr;  // carries the road's spline path
  platform::core::GameObject* EnemiesPool = nullptr;

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace data
