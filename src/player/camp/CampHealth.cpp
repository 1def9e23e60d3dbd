/*
 * Keeps the camp's current and maximum hit points and decides what damage and paid coins do to
 * them. Whether the two values are equal picks the meaning of a coin: repair below the maximum,
 * upgrade payment at it. The upgrade price belongs to the caller and is only lowered here.
 */
#include "player/camp/CampHealth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/SaturatingMath.h"

namespace player {

bool CampHealth::SetMaxHitPoints(float newMax) {
  const float old = maxHitPoints;
  maxHitPoints = newMax;
  if (newMax > old)
    currentHitPoints += newMax - old;
  else
    currentHitPoints = newMax;
  return newMax != old;
}

bool CampHealth::ApplyDamage(float amount) {
  if (destroyed) return false;
  currentHitPoints -= amount;
  if (currentHitPoints <= 0) {
    destroyed = true;
    return true;
  }
  return false;
}

void CampHealth::Revive() {
  destroyed = false;
  currentHitPoints = maxHitPoints;
}

bool CampHealth::IsFullHealth() const {
  // denorm_min is the smallest positive float, so only an exact match counts as full.
  return std::fabs(currentHitPoints - maxHitPoints) < std::numeric_limits<float>::denorm_min();
}

int CampHealth::RepairPrice(float coinHpValue) const {
  if (coinHpValue <= 0) return 0;
  // Hit points and the coin's worth come from content: a tiny worth must not overflow the price.
  return shared::SaturatingCast(std::ceil((maxHitPoints - currentHitPoints) / coinHpValue)).value;
}

CampHealth::PayResult CampHealth::ProcessCoinPaid(int amount, float coinHpValue, int& savedUpgradePrice) {
  if (IsFullHealth()) {
    const int paid = std::clamp(amount, 0, std::max(0, savedUpgradePrice));
    if (paid == 0) return PayResult::None;
    savedUpgradePrice -= paid;
    return savedUpgradePrice == 0 ? PayResult::StageCompleted : PayResult::UpgradePaid;
  }
  // The clamp lands exactly on the maximum, which IsFullHealth relies on. With 40 of 100 hit
  // points and 5 per coin, 10 coins give 90 (Repaired) and 20 give 100 (FullyHealed).
  currentHitPoints = std::clamp(currentHitPoints + coinHpValue * static_cast<float>(amount), 0.f, maxHitPoints);
  return currentHitPoints >= maxHitPoints ? PayResult::FullyHealed : PayResult::Repaired;
}

}  // namespace player
