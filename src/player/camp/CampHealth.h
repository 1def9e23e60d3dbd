// The camp's hit points and the coins it asks for: damage that may destroy it, the repair
// price (missing hit points over CoinHpReairValue, rounded up), repair by paid coins, revival,
// and the stage upgrade price paid off at full health. PlayerCampView forwards to it; it needs
// no scene, so the rules are tested directly.
#pragma once

namespace player {

class CampHealth {
 public:
  enum class PayResult { None, Repaired, FullyHealed, UpgradePaid, StageCompleted };

  // New maximum from the camp stats: a rise adds the difference, anything else heals fully.
  // Returns whether the maximum changed.
  bool SetMaxHitPoints(float newMax);
  // Returns true when this hit destroyed the camp. Ignored while destroyed.
  bool ApplyDamage(float amount);
  void Revive();
  void SetDestroyed(bool value) { destroyed = value; }

  bool IsDestroyed() const { return destroyed; }
  bool IsFullHealth() const;
  float CurrentHitPoints() const { return currentHitPoints; }
  float MaxHitPoints() const { return maxHitPoints; }
  float Progress() const { return maxHitPoints > 0 ? currentHitPoints / maxHitPoints : 0.f; }

  // Coins for a full repair.
  int RepairPrice(float coinHpValue) const;
  // Coins to take this batch: repair while damaged, else the upgrade price (savedUpgradePrice).
  // Coins beyond the need are spent without effect.
  PayResult ProcessCoinPaid(int amount, float coinHpValue, int& savedUpgradePrice);

 private:
  float currentHitPoints = 0;
  float maxHitPoints = 0;
  bool destroyed = false;
};

}  // namespace player
