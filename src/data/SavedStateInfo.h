// Campaign progress of one enemy-held state: how many of its attack waves are done.
// Only states with at least one done wave are saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

struct SavedStateInfo {
  std::string Id;
  int DoneWavesCount = 0;

  bool operator==(const SavedStateInfo&) const = default;
};

// The entry of the state `id` (the first one, should there be more), or null. The campaign's
// target and each state's restore both look a state up this way, so they always agree.
inline const SavedStateInfo* FindSavedState(const std::vector<SavedStateInfo>& saved, std::string_view id) {
  for (const SavedStateInfo& entry : saved)
    if (entry.Id == id) return &entry;
  return nullptr;
}

}  // namespace data
