/*
 * Works out the offer from its arguments alone, with no stored state, so the caller owns the
 * showing index and resets it.
 */
#include "economy/RewardedCoinsAmount.h"

#include <algorithm>

#include "data/OfferRecords.h"
#include "shared/SaturatingMath.h"

namespace economy {

// State numbers index the table from zero, so an empty table has no entry for any state.
bool RewardedCoinsAmount::HasEntry(const std::vector<data::CoinsButtonStateInfo>& table, int stateNum) {
  return stateNum >= 0 && static_cast<size_t>(stateNum) < table.size();
}

int RewardedCoinsAmount::Amount(bool inflation, int defaultAmount, const std::vector<data::CoinsButtonStateInfo>& table,
                                int stateNum, int showIdx) {
  if (!inflation || !HasEntry(table, stateNum)) return defaultAmount;
  const data::CoinsButtonStateInfo& e = table[static_cast<size_t>(stateNum)];
  // Remote tables are outside input: the growth stops at the int limit, never wraps.
  const int grown = shared::SaturatingAdd(e.CoinsMinMaxRange.X,
                                          shared::SaturatingMultiply(e.StateIncrement, std::max(0, showIdx)).value)
                        .value;
  // With a first amount of 50, an increment of 25 and a cap of 100, showings 0 to 3 give 50, 75,
  // 100 and 100.
  return std::min(grown, e.CoinsMinMaxRange.Y);
}

}  // namespace economy
