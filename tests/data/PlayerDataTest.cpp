/*
 * Checks that the level number starts at 0, is written through to the preference store under
 * "CurrentLevel", and is read back by a second store and player built on the same folder.
 */
#include "data/PlayerData.h"

#include <gtest/gtest.h>

#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using platform::storage::PreferenceStore;
using platform::storage::Storage;

TEST(PlayerData, CurrentLevelIsKeptInThePreferenceStore) {
  testing_support::TempFolder temp;
  Storage storage(temp.Path());
  {
    PreferenceStore prefs(storage);
    data::PlayerData player(prefs);
    EXPECT_EQ(player.CurrentLevel(), 0);
    player.SetCurrentLevel(4);
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 4);
  }
  PreferenceStore prefs(storage);
  EXPECT_EQ(data::PlayerData(prefs).CurrentLevel(), 4);
}
