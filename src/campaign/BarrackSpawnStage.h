// One stage of a barrack's wave: Count enemies of one Type, one every 1 / SpawnRate seconds
// (the first one at once with SpawnFirstWithoutDelay), marching on the camp or, as flag
// defenders, guarding the flag. Set in the scene; the remote level data may replace them.
#pragma once

#include "shared/SharedEnums.h"

namespace platform::content {
class FieldVisitor;
}

namespace campaign {

struct BarrackSpawnStage {
  shared::EnemyType Type = shared::EnemyType::Default;
  int Count = 0;
  float SpawnRate = 1;  // enemies per second
  bool IsFlagDefenders = false;
  bool SpawnFirstWithoutDelay = false;

  // Seconds before each spawn of the stage.
  float SpawnDelay() const { return 1.f / SpawnRate; }

  void Visit(platform::content::FieldVisitor& v);
};

}  // namespace campaign
