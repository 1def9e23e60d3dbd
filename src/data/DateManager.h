// The single clock of offers and daily offers: show windows, cooldowns and creation dates
// all read Now, the device's local date and time (so they follow the device clock and its
// time zone). Tests may pin the clock.
#pragma once

#include <cstdint>
#include <optional>

#include "data/DateTime.h"

namespace data {

class DateManager {
 public:
  // The clock's ticks are 100 ns.
  std::int64_t TicksInSecond = 10'000'000;

  DateTime Now() const { return fixedNow ? *fixedNow : DateTime::Now(); }
  // Pins Now to a date (none: the device clock again); for tests and the debug panel.
  void SetNow(std::optional<DateTime> now) { fixedNow = now; }

 private:
  std::optional<DateTime> fixedNow;
};

}  // namespace data
