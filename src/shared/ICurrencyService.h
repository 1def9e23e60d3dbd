// The currency service as the subsystems below economy reach it (a won state's reward, a
// revive's refund): the currency manager implements it and the composition root binds it.
#pragma once

#include "shared/SharedEnums.h"

namespace shared {

class ICurrencyService {
 public:
  virtual ~ICurrencyService() = default;
  virtual int GetCurrency(CurrencyType type) const = 0;
  // Adds to the balance and announces it; saves at once when asked.
  virtual void AddCurrency(CurrencyType type, int amount, bool saveImmediately) = 0;
};

}  // namespace shared
