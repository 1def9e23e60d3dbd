// A spot where the player builds a tower and upgrades it stage by stage by paying coins. What
// other parts (the save, tutorials, the debug panel) see of a tower point; the point views
// implement it. The save reads Id, CurrentUpgradingStageNum and CurrentUpgradePrice.
#pragma once

#include "data/ITowerPointSaveView.h"
#include "player/towers/TowerUpgradingStageInfo.h"

namespace player {

class ITowerPoint : public data::ITowerPointSaveView {
 public:
  virtual int SellPrice() const = 0;
  virtual bool IsUpgradedToMax() const = 0;
  virtual const TowerUpgradingStageInfo& CurrentUpgradingStage() const = 0;
  // Completes the current stage at once (the debug panel and tutorials use it).
  virtual void Upgrade() = 0;
  virtual void Sell() = 0;
};

}  // namespace player
