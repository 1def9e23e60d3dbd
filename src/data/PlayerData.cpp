/*
 * Holds no copy of the level: reads ask the preference store, and a set saves at once.
 */
#include "data/PlayerData.h"

#include "platform/storage/PreferenceStore.h"

namespace data {

int PlayerData::CurrentLevel() const { return preferences_.GetInt(CurrentLevelKey, 0); }

void PlayerData::SetCurrentLevel(int level) {
  preferences_.SetInt(CurrentLevelKey, level);
  preferences_.Save();
}

}  // namespace data
