// An enemy's hit points without the scene: full at the start of every life at its hitPoints
// times the current state's multiplier, lowered by every hit until zero or less kills it. A
// hit of LuckyShotAmount is the weapons' lucky shot, which kills whatever it hits and is shown.
// The dead take no more hits until they are revived for their next life from the pool.
// BaseEnemyView owns one and plays what a hit or a death looks like.
#pragma once

namespace campaign {

class EnemyHealth {
 public:
  // The largest finite float.
  static constexpr float LuckyShotAmount = 3.4028235e38f;

  // What one hit did.
  struct Hit {
    bool taken = false;      // false: the enemy was already dead
    bool luckyShot = false;  // a hit of LuckyShotAmount (or more)
    bool killed = false;     // this hit left zero hit points or less
  };

  // Full health at these numbers: both the maximum and the current hit points are
  // hitPoints x hpMultiplier. Life or death is left as it is.
  void SetFull(float hitPoints, float hpMultiplier);
  // Alive again, for the next life of a pooled enemy.
  void Revive() { dead = false; }
  // Takes the hit while alive; a killing hit leaves the enemy dead.
  Hit ApplyDamage(float amount);
  // Every death, also those that are no hit (reaching the camp, throwing itself at the soldier).
  void Die() { dead = true; }

  bool IsDead() const { return dead; }
  float CurrentHitPoints() const { return currentHitPoints; }
  float MaxHitPoints() const { return maxHitPoints; }
  // What the health bar shows: current over maximum (below zero after an overkill), 0 when the
  // maximum is not positive.
  float Progress() const { return maxHitPoints > 0.f ? currentHitPoints / maxHitPoints : 0.f; }

 private:
  float currentHitPoints = 0;
  float maxHitPoints = 0;
  bool dead = false;
};

}  // namespace campaign
