/*
 * Corrects a stage's Type and Count in place, reporting each change as text, and exposes the
 * stage's fields to a visitor.
 */
#include "data/BarrackSpawnStage.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "shared/EnumHelper.h"

namespace data {

std::vector<std::string> BarrackSpawnStage::Repair() {
  std::vector<std::string> problems;
  if (!shared::EnumHelper::Description(Type)) {
    // The type is reported as a number because a value without a description has no text to show.
    problems.push_back("Type: " + std::to_string(static_cast<int>(Type)) +
                       " is no enemy type with a template; spawning Default");
    Type = shared::EnemyType::Default;
  }
  if (Count < 0 || Count > MaxCount) {
    const int clamped = std::clamp(Count, 0, MaxCount);
    // The message is built before the assignment so that it shows the rejected count: -3 becomes
    // 0, 20000 becomes 10000.
    problems.push_back("Count: " + std::to_string(Count) + " is outside 0 to " + std::to_string(MaxCount) + "; using " +
                       std::to_string(clamped));
    Count = clamped;
  }
  return problems;
}

void BarrackSpawnStage::Visit(platform::content::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Count", Count);
  v.Field("SpawnRate", SpawnRate);
  v.Field("IsFlagDefenders", IsFlagDefenders);
  v.Field("SpawnFirstWithoutDelay", SpawnFirstWithoutDelay);
}

}  // namespace data
