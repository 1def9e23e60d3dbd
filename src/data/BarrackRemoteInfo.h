// One barrack's wave as the level data describes it: the delay before its first stage and
// its stages, which replace the barrack's scene values when the data is applied.
#pragma once

#include <vector>

#include "data/BarrackSpawnStage.h"

namespace data {

struct BarrackRemoteInfo {
  float StartDelay = 0;
  std::vector<BarrackSpawnStage> SpawnStages;

  bool operator==(const BarrackRemoteInfo&) const = default;
};

}  // namespace data
