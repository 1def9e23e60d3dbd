#include "campaign/EnemyHealth.h"

#include <limits>

namespace campaign {

void EnemyHealth::SetFull(float hitPoints, float hpMultiplier) {
  maxHitPoints = currentHitPoints = hitPoints * hpMultiplier;
}

EnemyHealth::Hit EnemyHealth::ApplyDamage(float amount) {
  Hit hit;
  if (dead) return hit;
  hit.taken = true;
  currentHitPoints -= amount;
  hit.luckyShot = amount >= LuckyShotAmount;
  // "Zero or less", as the designers' numbers mean it: no positive float is left.
  hit.killed = currentHitPoints <= std::numeric_limits<float>::denorm_min();
  if (hit.killed) dead = true;
  return hit;
}

}  // namespace campaign
