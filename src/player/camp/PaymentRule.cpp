#include "player/camp/PaymentRule.h"

#include <algorithm>
#include <limits>

#include "shared/SaturatingMath.h"

namespace player {

namespace {
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
}

PaymentRule::PaymentRule(float payDelay, glm::ivec2 minMax, float coinDelay)
    : payDelayTime(payDelay), minMaxPayCoinStep(minMax), payCoinDelay(coinDelay) {}

int PaymentRule::Stay(float dt, const Situation& s) {
  if (!s.isPlayer) return 0;
  // A soldier who moves has not chosen to pay: the hold starts again once he stops.
  if (s.currentSpeed >= kEpsilon) {
    ResetPayDelay();
    return 0;
  }
  if (!IsPayAllowed() || !s.payeeAccepts || s.softBalance <= 0) return 0;
  currentDelayTime += dt;
  if (currentDelayTime <= payDelayTime) return 0;
  const int amount = BatchSize(minMaxPayCoinStep, s.streak, s.softBalance, s.priceCap);
  if (amount <= 0) return 0;
  LockFor(payCoinDelay);
  return amount;
}

void PaymentRule::Configure(float payDelay, glm::ivec2 minMax, float coinDelay) {
  payDelayTime = payDelay;
  minMaxPayCoinStep = minMax;
  payCoinDelay = coinDelay;
}

void PaymentRule::LockFor(float time) {
  // A zero delay still lets only one coin leave per step.
  lockRemaining = time > 0 ? time : kEpsilon;
}

void PaymentRule::ResetPayDelay() { currentDelayTime = 0; }

void PaymentRule::Tick(float dt) {
  if (lockRemaining > 0) lockRemaining -= dt;
}

float PaymentRule::FillProgress() const {
  if (payDelayTime <= 0) return currentDelayTime > 0 ? 1.f : 0.f;
  return std::clamp(currentDelayTime / payDelayTime, 0.f, 1.f);
}

int PaymentRule::BatchSize(glm::ivec2 minMax, float streak, int softBalance, int priceCap) {
  const float s = std::clamp(streak, 0.f, 1.f);
  // In floating point: the step range comes from content, and its width may not fit an int.
  const float from = static_cast<float>(minMax.x), to = static_cast<float>(minMax.y);
  int step = shared::SaturatingCast(from + (to - from) * s).value;
  step = std::clamp(step, 0, std::max(0, softBalance));
  if (priceCap >= 0) step = std::clamp(step, 0, priceCap);
  return step;
}

float PaymentRule::PriceStreak(int remainingPrice, int stagePrice) {
  if (stagePrice == 0) return 1.f;
  // Whole stages only; in 64 bits, since INT_MIN / -1 does not fit an int.
  return 1.f - static_cast<float>(static_cast<long long>(remainingPrice) / stagePrice);
}

float PaymentRule::RepairStreak(float current, float max) {
  if (max <= 0) return 0;
  return 1.f - current / max;
}

}  // namespace player
