// The stage ladder of one tower point: how many stages are bought, the coins still owed for the
// next one, and the id under which the save keeps them ("<state order>_<index among siblings>",
// or "Camp_<state order>_<slot>" for the camp's own points). Tower point views forward payments
// here; a payment that completes a stage moves to the next.
#pragma once

#include <string>
#include <vector>

#include "player/towers/TowerUpgradingStageInfo.h"

namespace player {

class TowerPointStages {
 public:
  static std::string MakeId(int stateOrder, int siblingIndex);
  // A camp point: the state the camp stopped in and which of the camp's points it is there.
  static std::string MakeCampId(int stateOrder, int campSlot);

  void SetStages(std::vector<TowerUpgradingStageInfo> stages) { upgradingStages = std::move(stages); }
  const std::vector<TowerUpgradingStageInfo>& Stages() const { return upgradingStages; }

  // From the save: stage bought so far and its remaining price (used only when stage > 0).
  void Init(int stage, int savedPrice);
  // Coins paid; returns true when they completed a stage (the caller shows the new tower).
  bool Pay(int amount);
  // Back to unbuilt, the build price restored.
  void Sell();

  int CurrentUpgradingStageNum() const { return stageNum; }
  int CurrentUpgradePrice() const { return upgradePrice; }
  bool IsUpgradedToMax() const { return stageNum >= static_cast<int>(upgradingStages.size()); }
  // The stage being bought (the last one once all are bought); a default stage when empty.
  const TowerUpgradingStageInfo& CurrentUpgradingStage() const;
  // The stage whose tower stands now, or -1 without a tower.
  int ShownStage() const { return stageNum - 1; }
  // How far the current stage's payment has gone, for the batch size.
  float CurrentPayStreakValue() const;

 private:
  void InitCost();

  std::vector<TowerUpgradingStageInfo> upgradingStages;
  int stageNum = 0;
  int upgradePrice = 0;
};

}  // namespace player
