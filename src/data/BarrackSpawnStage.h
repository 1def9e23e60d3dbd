// One stage of a barrack's wave: Count enemies of one Type, one every 1 / SpawnRate seconds
// (the first one at once with SpawnFirstWithoutDelay), marching on the camp or, as flag
// defenders, guarding the flag. Set in the scene; the remote level data may replace them.
#pragma once

#include <string>
#include <vector>

#include "shared/SharedEnums.h"

namespace platform::content {
class FieldVisitor;
}

namespace data {

struct BarrackSpawnStage {
  // More enemies than any wave is meant to hold; a larger Count is a typing mistake that
  // would keep the state from ever finishing.
  static constexpr int MaxCount = 10000;

  shared::EnemyType Type = shared::EnemyType::Default;
  int Count = 0;
  float SpawnRate = 1;  // enemies per second
  bool IsFlagDefenders = false;
  bool SpawnFirstWithoutDelay = false;

  // Seconds before each spawn of the stage.
  float SpawnDelay() const { return 1.f / SpawnRate; }

  // Makes the stage playable: a Type without a template becomes Default, a Count outside 0 to
  // MaxCount the nearest bound. Returns one "Member: problem" text per change.
  std::vector<std::string> Repair();

  void Visit(platform::content::FieldVisitor& v);

  bool operator==(const BarrackSpawnStage&) const = default;
};

}  // namespace data
