/*
 * Hands a stage's five fields to a visitor under fixed names, which tie the struct to its content.
 */
#include "campaign/BarrackSpawnStage.h"

#include "platform/content/FieldVisitor.h"

namespace campaign {

void BarrackSpawnStage::Visit(platform::content::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Count", Count);
  v.Field("SpawnRate", SpawnRate);
  v.Field("IsFlagDefenders", IsFlagDefenders);
  v.Field("SpawnFirstWithoutDelay", SpawnFirstWithoutDelay);
}

}  // namespace campaign
