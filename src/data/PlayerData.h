// The few player values kept in the preference store rather than in the save: the number
// of the level shown to the player. A save deletion clears it with the rest of the store.
#pragma once

#include <string_view>

namespace platform::storage {
class PreferenceStore;
}

namespace data {

class PlayerData {
 public:
  static constexpr std::string_view CurrentLevelKey = "CurrentLevel";

  explicit PlayerData(platform::storage::PreferenceStore& preferences) : preferences_(preferences) {}

  // 0 until set.
  int CurrentLevel() const;
  // Stores the value and writes the preference store.
  void SetCurrentLevel(int level);

 private:
  platform::storage::PreferenceStore& preferences_;
};

}  // namespace data
