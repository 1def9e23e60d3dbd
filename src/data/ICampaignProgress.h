// Where the campaign stands: the number and id of the state being played. The save keeps the
// waves of states up to it. The campaign's states service implements it.
#pragma once

#include <string>

namespace data {

class ICampaignProgress {
 public:
  virtual ~ICampaignProgress() = default;
  virtual int CurrentEnemyStateNum() const = 0;
  // The id of the state being played ("State_3"), empty before the campaign is up.
  virtual std::string CurrentEnemyStateId() const = 0;
  // The order of the state being played (its place in the campaign), 0 before it is up.
  virtual int CurrentEnemyStateOrder() const = 0;
};

}  // namespace data
