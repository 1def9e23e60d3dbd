// A tower built on a tower point: the point's id, the tower's stage (only stages above 0
// are saved) and the coins still to pay for its next stage.
#pragma once

#include <string>

namespace data {

struct SavedTowerInfo {
  std::string Id;
  int StageNumber = 0;
  int SavedPrice = 0;

  bool operator==(const SavedTowerInfo&) const = default;
};

}  // namespace data
