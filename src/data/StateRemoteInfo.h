// The balance of one enemy-held state in the level data: win reward, enemy multipliers,
// the posed first wave and the barracks' schedules, matched to the scene's state by Id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/BarrackRemoteInfo.h"
#include "data/FakeEnemyRemoteInfo.h"

namespace data {

struct StateRemoteInfo {
  std::string Id;
  float HpMultiplier = 1;
  float SpeedMultiplier = 1;
  int StateNumber = 0;  // the state's order when written; not applied
  int WinReward = 0;
  std::vector<FakeEnemyRemoteInfo> FirstWaveEnemies;
  // Null for a state without barracks: its barracks (if any) keep their scene values.
  std::optional<std::vector<BarrackRemoteInfo>> StateBarracks;

  bool operator==(const StateRemoteInfo&) const = default;
};

}  // namespace data
