// How many coins the rewarded coins button offers: a fixed amount, or (with inflation) the
// state's first amount growing by its increment at each further showing, up to its cap.
#pragma once

#include <vector>

namespace data {
struct CoinsButtonStateInfo;
}

namespace economy {

struct RewardedCoinsAmount {
  // A state without an entry in the table offers the default amount (logged by the caller).
  static int Amount(bool inflation, int defaultAmount, const std::vector<data::CoinsButtonStateInfo>& table,
                    int stateNum, int showIdx);
  static bool HasEntry(const std::vector<data::CoinsButtonStateInfo>& table, int stateNum);
};

}  // namespace economy
