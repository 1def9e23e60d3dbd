// The live currency balances, as the data facade copies them into the save and the progress
// reset puts the soft one back. The currency service implements it.
#pragma once

#include "shared/SharedEnums.h"

namespace data {

class ICurrencyBalances {
 public:
  virtual ~ICurrencyBalances() = default;
  virtual int GetCurrency(shared::CurrencyType type) const = 0;
  // Soft balance back to PlayerOptions::DefaultGoldAmount, announced; not saved.
  virtual void ResetCoinsProgress() = 0;
};

}  // namespace data
