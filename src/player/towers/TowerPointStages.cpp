/*
 * Tracks payment through a tower point's stages: Init or Sell sets the price owed, Pay lowers it
 * and, at 0, moves to the next stage and loads its price.
 */
#include "player/towers/TowerPointStages.h"

#include <algorithm>

#include "player/camp/PaymentRule.h"

namespace player {

std::string TowerPointStages::MakeId(int stateOrder, int siblingIndex) {
  return std::to_string(stateOrder) + "_" + std::to_string(siblingIndex);
}

std::string TowerPointStages::MakeCampId(int stateOrder, int campSlot) {
  return "Camp_" + MakeId(stateOrder, campSlot);
}

void TowerPointStages::Init(int stage, int savedPrice) {
  stageNum = std::max(0, stage);
  InitCost();
  if (stageNum > 0) upgradePrice = savedPrice;
}

bool TowerPointStages::Pay(int amount) {
  if (IsUpgradedToMax()) return false;
  // Takes no more than is owed: paying 70 against 50 takes 50, the other 20 is not carried over,
  // and a negative amount counts as 0.
  upgradePrice -= std::clamp(amount, 0, std::max(0, upgradePrice));
  if (upgradePrice != 0) return false;
  ++stageNum;
  InitCost();
  return true;
}

void TowerPointStages::Sell() {
  stageNum = 0;
  InitCost();
}

const TowerUpgradingStageInfo& TowerPointStages::CurrentUpgradingStage() const {
  static const TowerUpgradingStageInfo none;
  if (upgradingStages.empty()) return none;
  // With 3 stages bought of 3, stageNum is 3 and the index is held at 2.
  return upgradingStages[std::min<size_t>(static_cast<size_t>(stageNum), upgradingStages.size() - 1)];
}

float TowerPointStages::CurrentPayStreakValue() const {
  return PaymentRule::PriceStreak(upgradePrice, CurrentUpgradingStage().UpgradePrice);
}

void TowerPointStages::InitCost() {
  // At the maximum the last stage's price stays on record; Pay takes nothing more.
  upgradePrice = CurrentUpgradingStage().UpgradePrice;
}

}  // namespace player
