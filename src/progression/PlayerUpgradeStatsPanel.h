// A stat row of the player-stage section: which player stat (hit points, speed, recovery) it
// shows, now and at the next stage.
#pragma once

#include "progression/UpgradeStatsPanel.h"
#include "shared/SharedEnums.h"

namespace progression {

class PlayerUpgradeStatsPanel : public UpgradeStatsPanel {
 public:
  shared::PlayerStatsType type = shared::PlayerStatsType::HP;

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace progression
