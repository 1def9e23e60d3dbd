// Where the campaign stands: the order of the state being played. The save keeps the waves of
// states up to it. The campaign's states service implements it.
#pragma once

namespace data {

class ICampaignProgress {
 public:
  virtual ~ICampaignProgress() = default;
  virtual int CurrentEnemyStateNum() const = 0;
};

}  // namespace data
