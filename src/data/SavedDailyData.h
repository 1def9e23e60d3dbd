// One daily free offer: the currency and amount it gives, when it was created, and whether
// it has been taken.
#pragma once

#include "data/DateTime.h"
#include "shared/SharedEnums.h"

namespace data {

struct SavedDailyData {
  shared::CurrencyType Type = shared::CurrencyType::Soft;
  int Amount = 0;
  DateTime CreatingDate;
  bool IsLocked = false;

  bool operator==(const SavedDailyData&) const = default;
};

}  // namespace data
