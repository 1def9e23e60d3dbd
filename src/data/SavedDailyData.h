// One daily free offer: the currency and amount it gives, when it was created, and whether
// it has been taken.
#pragma once

#include "data/DateTime.h"
#include "data/SharedEnums.h"

namespace data {

struct SavedDailyData {
  CurrencyType Type = CurrencyType::Soft;
  int Amount = 0;
  DateTime CreatingDate;
  bool IsLocked = false;

  bool operator==(const SavedDailyData&) const = default;
};

}  // namespace data
