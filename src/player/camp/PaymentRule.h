// The hold-then-pay rule of every pay spot (the camp's and each tower point's). The soldier
// stands still on the spot; after payDelayTime of holding, each allowed step sends one coin
// carrying a batch of MinMaxPayCoinStep.x..y coins (bigger as the streak grows), and the next
// coin may leave only PayCoinDelay later. The remaining price lives with the payee, so a step
// off the pad only restarts the hold.
#pragma once

#include <glm/vec2.hpp>

namespace player {

class PaymentRule {
 public:
  // What the payee and the soldier say about this step.
  struct Situation {
    bool isPlayer = true;      // the body on the pad is the soldier
    bool payeeAccepts = true;  // not upgraded to the maximum, not locked by the payee
    float currentSpeed = 0;    // the soldier's speed
    int softBalance = 0;       // coins the player has
    float streak = 0;          // 0..1: how far the current payment has gone (see streaks below)
    int priceCap = -1;         // coins still owed, or -1 when only the balance limits a batch
  };

  PaymentRule() = default;
  PaymentRule(float payDelayTime, glm::ivec2 minMaxPayCoinStep, float payCoinDelay);
  void Configure(float payDelayTime, glm::ivec2 minMaxPayCoinStep, float payCoinDelay);

  // One physics step on the pad. Returns the coins to take now (0: nothing this step).
  int Stay(float dt, const Situation& s);
  // Leaving the pad, finishing a stage or a full repair: the hold starts again.
  void ResetPayDelay();
  // Game time passing (frees the lock that follows each coin).
  void Tick(float dt);
  // No coin leaves for `time` seconds (Stay does this after each batch).
  void LockFor(float time);

  bool IsPayAllowed() const { return lockRemaining <= 0; }
  float FillProgress() const;
  float CurrentDelayTime() const { return currentDelayTime; }

  // Batch size for a streak value: x + (y - x) * clamp01(streak), integer part, within the
  // balance and, when priceCap >= 0, within the price.
  static int BatchSize(glm::ivec2 minMax, float streak, int softBalance, int priceCap);
  // Streak of a price paid stage by stage: 0 while nothing of the stage is paid, 1 after.
  static float PriceStreak(int remainingPrice, int stagePrice);
  // Streak of a repair: the missing share of the hit points.
  static float RepairStreak(float current, float max);

 private:
  float payDelayTime = 0;
  glm::ivec2 minMaxPayCoinStep{1, 1};
  float payCoinDelay = 0;
  float currentDelayTime = 0;
  float lockRemaining = 0;
};

}  // namespace player
