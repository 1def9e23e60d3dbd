// Burning and slowing on an enemy, without the scene. One effect runs at a time: another one
// while it runs is ignored entirely. An effect takes hold at the first step after Apply and ends
// at the step that reaches its duration; meanwhile slowing scales the path speed by its amount.
// A burning effect starts the burn, which ticks at once and then every burningDelay while less
// than its duration has gone by (ceil(duration / delay) ticks); the burn outlives its effect by
// its last wait, and only a new burning restarts it. BaseEnemyView owns one: it steps the effect
// with the tweens and the burn from a routine, and deals burningDamage for each tick.
#pragma once

#include "shared/SharedEnums.h"

namespace campaign {

class EnemyEffects {
 public:
  // Designer values (EnemyOptions).
  float burningDamage = 0;
  float burningDelay = 0;

  // One effect at a time: false, and nothing changes, while one runs. A duration below zero
  // counts as zero.
  bool Apply(shared::DamageEffectType type, float amount, float duration);
  // The first step of an applied effect: true once, when it takes hold (CurrentEffect() is its
  // type from here); a burning effect (re)starts the burn, its first tick due at once.
  bool Start();
  // dt seconds of the started effect: true at the step that reaches its duration, which ends
  // it (in the same step as Start when dt covers it all).
  bool Advance(float dt);

  // dt seconds of the burn, counted from the step after its start or its last tick.
  void StepBurning(float dt);
  // True when a tick is due now, which counts it as dealt. The burn ends with its last tick
  // when the delay is not positive, else once the wait after its last tick is over.
  bool TakeBurnTick();
  // A burn with no clock to run on deals nothing.
  void StopBurning();

  // The path speed: followingSpeed, scaled by the amount while slowing holds.
  float PathSpeed(float followingSpeed) const;

  shared::DamageEffectType CurrentEffect() const { return current; }
  // From Apply to the step that ends the effect.
  bool IsActive() const { return active; }
  bool IsBurning() const { return burning; }

  // No effect and no burn, for the next life of a pooled enemy.
  void Reset();

 private:
  // The effect applied last.
  shared::DamageEffectType type = shared::DamageEffectType::None;
  float amount = 0;
  float duration = 0;
  bool active = false;
  bool started = false;
  double elapsed = 0;  // summed in double, as the tweens sum their steps
  shared::DamageEffectType current = shared::DamageEffectType::None;

  // The burn.
  bool burning = false;
  bool tickDue = false;
  float burnDuration = 0;
  float burnDelay = 0;
  float burnTime = 0;   // of the last tick
  double waitLeft = 0;  // till the next one
};

}  // namespace campaign
