/*
 * Converts between calendar dates, ISO 8601 text and a count of 100 ns ticks from 0001-01-01.
 * DaysFromCivil and CivilFromDays must stay exact inverses, or a date written by ToIso8601 would
 * come back from Parse as another day. FromParts and Parse build a value only after ValidParts
 * accepts it. Ticks hold the clock time as written; the offset travels beside them and is not
 * added in.
 */
#include "data/DateTime.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shared/Debugger.h"

namespace data {
namespace {
// Days from 0001-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil algorithms,
// shifted so that the year starts in March and leap days fall at its end).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February belong to the year before, which puts a leap day last. For 2024-02-29 y
  // is 2023, era 5, yoe 23, doy 365 and doe 8765, which gives day 738944.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;  // years are positive here
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 0000-03-01 is day 0 of this count; 0001-01-01 is 306 days later.
  return static_cast<std::int64_t>(era) * 146097 + doe - 306;
}

struct Civil {
  int year, month, day;
};

// Day 738944 gives z 739250, era 5, doe 8765, yoe 23, doy 365 and mp 11, which is 2024-02-29
// again.
Civil CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 306;
  const std::int64_t era = z / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  // The extra terms take out the leap days: plain 8765 / 365 would give 24 and push that 29
  // February into the next year.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = static_cast<int>(era * 400 + yoe) + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

// 2000 is a leap year, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second, std::int64_t fraction) {
  // The month is tested before DaysInMonth uses it, so this order matters. Second 60 is refused.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && fraction >= 0 &&
         fraction < DateTime::TicksPerSecond;
}

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, size_t& pos, int count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Moves on only after success; a failed read leaves pos where it was.
  pos += count;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}
}  // namespace

DateTime DateTime::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // The C library counts years from 1900 and months from 0.
  const std::int64_t days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  // A leap second can be reported as 60; holding it at 59 keeps the time inside its minute.
  const std::int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
  // The offset comes in seconds and is kept in minutes: 19800 becomes 330.
  return DateTime(days * TicksPerDay + seconds * TicksPerSecond + now.tv_nsec / 100, DateTimeKind::Local,
                  static_cast<int>(local.tm_gmtoff / 60));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind, int offsetMinutes) {
  // Cleared before the range check, so an offset given with another kind is ignored and not
  // refused.
  if (kind != DateTimeKind::Local) offsetMinutes = 0;
  if (!ValidParts(year, month, day, hour, minute, second, fractionTicks) || offsetMinutes < -MaxOffsetMinutes ||
      offsetMinutes > MaxOffsetMinutes) {
    shared::Debugger::LogError("DateTime -> Date or time out of range");
    return std::nullopt;
  }
  const std::int64_t seconds = hour * 3600 + minute * 60 + second;
  return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + seconds * TicksPerSecond + fractionTicks, kind,
                  offsetMinutes);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  size_t pos = 0;
  int year, month, day, hour, minute, second;
  // Widths are fixed and the chain stops at the first mismatch, so the parts are read only when
  // all of them were set.
  if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !Digits(text, pos, 2, day) || !Expect(text, pos, 'T') || !Digits(text, pos, 2, hour) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) || !Expect(text, pos, ':') ||
      !Digits(text, pos, 2, second)) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    // Digits past the tick resolution are dropped.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    // A point must be followed by at least one digit.
    if (digits == 0) return std::nullopt;
    // Scales short fractions up to ticks: ".5" becomes 5000000, half a second.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (pos < text.size()) {
    if (text[pos] == 'Z') {
      kind = DateTimeKind::Utc;
      ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
      const int sign = text[pos] == '-' ? -1 : 1;
      ++pos;
      int offsetHours, offsetMinutes;
      if (!Digits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !Digits(text, pos, 2, offsetMinutes) ||
          offsetMinutes > 59) {
        return std::nullopt;
      }
      kind = DateTimeKind::Local;
      // The sign covers hours and minutes together: -05:30 gives -330.
      offset = sign * (offsetHours * 60 + offsetMinutes);
    }
  }
  // Text left over after the suffix, or an unknown suffix, fails here. Unlike FromParts, nothing
  // is logged.
  if (pos != text.size() || !ValidParts(year, month, day, hour, minute, second, fraction) ||
      offset < -MaxOffsetMinutes || offset > MaxOffsetMinutes) {
    return std::nullopt;
  }
  const std::int64_t seconds = hour * 3600 + minute * 60 + second;
  return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + seconds * TicksPerSecond + fraction, kind, offset);
}

std::string DateTime::ToIso8601() const {
  const Civil date = CivilFromDays(ticks_ / TicksPerDay);
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                             Hour(), Minute(), Second());
  std::int64_t fraction = FractionTicks();
  // The test also protects the loop below, which would never end on 0.
  if (fraction != 0) {
    int digits = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    // Padding restores the leading zeros: 12300 ticks become 123 with 5 digits, written as .00123.
    length +=
        std::snprintf(buffer + length, sizeof buffer - length, ".%0*lld", digits, static_cast<long long>(fraction));
  }
  if (kind_ == DateTimeKind::Utc) {
    buffer[length++] = 'Z';
    buffer[length] = '\0';
  } else if (kind_ == DateTimeKind::Local) {
    // Split from the absolute value, so that -330 prints as -05:30 with a single sign. An
    // unspecified kind gets no suffix, and Parse reads it back as unspecified.
    const int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    std::snprintf(buffer + length, sizeof buffer - length, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', offset / 60,
                  offset % 60);
  }
  return buffer;
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay).day; }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t result;
  // The stored ticks are not negative, so an overflow can only be upward and the latest date is
  // the right limit.
  if (__builtin_add_overflow(ticks_, ticks, &result) || result > MaxTicks) {
    result = MaxTicks;
  } else if (result < 0) {
    result = 0;
  }
  return DateTime(result, kind_, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
  // Written as a negated comparison so that NaN lands here too. Values beyond the range must not
  // reach the cast below, where the conversion would be undefined.
  if (!(ticks < static_cast<double>(MaxTicks))) return AddTicks(MaxTicks);
  if (!(ticks > -static_cast<double>(MaxTicks))) return AddTicks(-MaxTicks);
  return AddTicks(static_cast<std::int64_t>(ticks));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // A plain difference of ticks, in which kind and offset play no part; it is negative when the
  // other date is later.
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
}

}  // namespace data
