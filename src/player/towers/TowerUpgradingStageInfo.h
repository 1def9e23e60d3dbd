// One stage of a tower point: the coins that buy it and the tower shown once it is bought.
// Stage 0 is the build, later stages are upgrades.
#pragma once

#include "platform/content/FieldVisitor.h"
#include "shared/SharedEnums.h"

namespace player {

struct TowerUpgradingStageInfo {
  int UpgradePrice = 0;
  shared::TowerType Prefab = shared::TowerType::Default;

  void Visit(platform::content::FieldVisitor& v) {
    v.Field("UpgradePrice", UpgradePrice);
    v.Field("Prefab", Prefab);
  }
};

}  // namespace player
