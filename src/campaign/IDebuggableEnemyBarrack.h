// The part of a barrack that the remote level data rewrites before play: the delay before
// its first stage and its list of stages.
#pragma once

#include <vector>

#include "data/BarrackSpawnStage.h"

namespace campaign {

class IDebuggableEnemyBarrack {
 public:
  virtual ~IDebuggableEnemyBarrack() = default;

  virtual float StartDelay() const = 0;
  virtual void SetStartDelay(float seconds) = 0;
  virtual const std::vector<data::BarrackSpawnStage>& Stages() const = 0;
  virtual void SetStages(std::vector<data::BarrackSpawnStage> stages) = 0;
};

}  // namespace campaign
