// What other code sees of a coin pile on the ground: its currency, its number of coins and
// whether it is the first-play tutorial's pile.
#pragma once

#include "shared/SharedEnums.h"

namespace economy {

class ICurrencyContainer {
 public:
  virtual ~ICurrencyContainer() = default;
  virtual shared::CurrencyType Type() const = 0;
  virtual int CurrencyAmount() const = 0;
  virtual bool IsTutorial() const = 0;
};

}  // namespace economy
