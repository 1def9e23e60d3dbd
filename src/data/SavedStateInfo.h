// Campaign progress of one enemy-held state: how many of its attack waves are done.
// Only states with at least one done wave are saved.
#pragma once

#include <string>

namespace data {

struct SavedStateInfo {
  std::string Id;
  int DoneWavesCount = 0;

  bool operator==(const SavedStateInfo&) const = default;
};

}  // namespace data
