// A wall-clock date and time with 100 ns ticks, as the save and the offer clock use it:
// a local time remembers its offset from UTC, so it is written and read back exactly
// ("2024-05-01T18:30:05.25+02:00"). The minimum date-time (year 1, no offset) stands for
// "never". Ordering compares ticks first, so local times of one zone sort by time.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// Unspecified: no offset written; Utc: written with "Z"; Local: written with its offset.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // 9999-12-31T23:59:59.9999999
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr int MaxOffsetMinutes = 14 * 60;

  // The minimum date-time, 0001-01-01T00:00:00 without offset.
  DateTime() = default;

  static DateTime MinValue() { return DateTime(); }
  // The device's local date and time with its current offset from UTC.
  static DateTime Now();
  // None (logged) when a part is out of range. The offset is used only for Local times.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                           std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
  // Reads "YYYY-MM-DDTHH:MM:SS[.fffffff][Z|+HH:MM|-HH:MM]"; none when the text is not one.
  static std::optional<DateTime> Parse(std::string_view text);

  // ISO 8601; fractional seconds only when non-zero, without trailing zeros.
  std::string ToIso8601() const;

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int OffsetMinutes() const { return offsetMinutes_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ % TicksPerDay / (3600 * TicksPerSecond)); }
  int Minute() const { return static_cast<int>(ticks_ % (3600 * TicksPerSecond) / (60 * TicksPerSecond)); }
  int Second() const { return static_cast<int>(ticks_ % (60 * TicksPerSecond) / TicksPerSecond); }
  // The part below one second, in ticks.
  std::int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }

  // Kind and offset are kept; the result is clamped to the representable range.
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  // Wall-clock seconds from `earlier` to this one (offsets are not compared).
  double SecondsSince(const DateTime& earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind, int offsetMinutes)
      : ticks_(ticks), kind_(kind), offsetMinutes_(offsetMinutes) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int offsetMinutes_ = 0;
};

}  // namespace data
