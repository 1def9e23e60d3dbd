// An offer with a time window in local time: either on show (between the dates) or taken
// and locked, until EndDate when IsUnlockable, else for good.
#pragma once

#include <string>

#include "data/DateTime.h"

namespace data {

struct SavedOfferData {
  std::string Id;
  bool IsUnlockable = false;
  DateTime StartDate;
  DateTime EndDate;

  bool operator==(const SavedOfferData&) const = default;
};

}  // namespace data
