// What the save reads of a tower point: its id, the stage of its tower (0: no tower) and the
// coins still to pay for the next stage. Tower point views implement it.
#pragma once

#include <string>

namespace data {

class ITowerPointSaveView {
 public:
  virtual ~ITowerPointSaveView() = default;

  virtual const std::string& Id() const = 0;
  virtual int CurrentUpgradingStageNum() const = 0;
  virtual int CurrentUpgradePrice() const = 0;
};

}  // namespace data
