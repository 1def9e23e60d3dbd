/*
 * Keeps two clocks: Advance() runs the effect's, StepBurning() the burn's. Start() copies the
 * duration and delay into the burn, so applying another effect later leaves a burn in progress
 * unchanged.
 */
#include "campaign/EnemyEffects.h"

#include <algorithm>

#include "platform/routines/RoutineRunner.h"

namespace campaign {

using shared::DamageEffectType;

bool EnemyEffects::Apply(DamageEffectType effectType, float effectAmount, float effectDuration) {
  if (active) return false;
  type = effectType;
  amount = effectAmount;
  duration = std::max(effectDuration, 0.f);
  active = true;
  started = false;
  elapsed = 0;
  return true;
}

bool EnemyEffects::Start() {
  if (!active || started) return false;
  started = true;
  current = type;
  if (type == DamageEffectType::Burning) {
    // A zero duration still starts the effect but gives no burn tick.
    burning = tickDue = duration > 0.f;
    burnDuration = duration;
    burnDelay = burningDelay;
    burnTime = 0;
    waitLeft = 0;
  }
  return true;
}

bool EnemyEffects::Advance(float dt) {
  if (!active || !started) return false;
  elapsed += dt;
  if (elapsed < static_cast<double>(duration)) return false;
  active = false;
  current = DamageEffectType::None;
  return true;
}

void EnemyEffects::StepBurning(float dt) {
  // The burn's clock stands still until TakeBurnTick() has collected the tick that is due.
  if (!burning || tickDue) return;
  waitLeft -= dt;
  if (waitLeft > platform::routines::RoutineRunner::WaitTolerance) return;
  burnTime += burnDelay;
  // With duration 3 and delay 1, ticks fall at 0, 1 and 2; after the next wait burnTime is 3, not
  // below 3, and the burn ends.
  if (burnTime < burnDuration)
    tickDue = true;
  else
    burning = false;
}

bool EnemyEffects::TakeBurnTick() {
  if (!tickDue) return false;
  tickDue = false;
  // A delay of zero or less would tick for ever: one tick.
  if (burnDelay <= 0.f) burning = false;
  waitLeft = burnDelay;
  return true;
}

void EnemyEffects::StopBurning() { burning = tickDue = false; }

float EnemyEffects::PathSpeed(float followingSpeed) const {
  return current == DamageEffectType::Slowing ? followingSpeed * amount : followingSpeed;
}

void EnemyEffects::Reset() {
  active = started = false;
  current = DamageEffectType::None;
  StopBurning();
}

}  // namespace campaign
