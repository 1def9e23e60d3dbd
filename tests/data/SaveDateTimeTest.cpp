/*
 * Checks a date-time value with a resolution of 100 ns, a kind and an offset in minutes. Values
 * come from text through Parse or from numbers through FromParts, both of which return an
 * optional, and go back to text through ToIso8601.
 */
#include <gtest/gtest.h>
#include <time.h>

#include "data/DateTime.h"

using data::DateTime;
using data::DateTimeKind;

TEST(SaveDateTime, TextRoundTripsExactly) {
  // The fraction is written without trailing zeros, up to seven digits, and the three endings stay
  // distinct: no offset, Z and +00:00.
  const char* texts[] = {
      "0001-01-01T00:00:00",
      "2024-05-01T18:30:05.25+02:00",
      "2024-02-29T23:59:59.9999999-03:30",
      "2023-12-31T00:00:00Z",
      "2024-05-01T00:00:00.0000001+00:00",
      "1999-12-31T12:00:00.5",
      "9999-12-31T23:59:59.9999999+14:00",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const auto date = DateTime::Parse(text);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->ToIso8601(), text);
    EXPECT_EQ(DateTime::Parse(date->ToIso8601()), date);
  }
}

TEST(SaveDateTime, MinimumIsYearOneWithoutOffset) {
  EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime::MinValue(), DateTime());
}

TEST(SaveDateTime, PartsAndTicksFollowTheGregorianCalendar) {
  // Tick counts of the common 100 ns clock that starts at 0001-01-01.
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 0, 0, 0)->Ticks(), 621355968000000000);
  // The 30 years since 1970 hold 7 leap days, so 10957 days of 864000000000 ticks lie between the
  // two counts.
  EXPECT_EQ(DateTime::FromParts(2000, 1, 1, 0, 0, 0)->Ticks(), 630822816000000000);
  // An offset of -330 minutes is five and a half hours, hence the -05:30 in the text.
  const auto date = DateTime::FromParts(2024, 2, 29, 13, 7, 9, 1234567, DateTimeKind::Local, -330);
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(date->Year(), 2024);
  EXPECT_EQ(date->Month(), 2);
  EXPECT_EQ(date->Day(), 29);
  EXPECT_EQ(date->Hour(), 13);
  EXPECT_EQ(date->Minute(), 7);
  EXPECT_EQ(date->Second(), 9);
  EXPECT_EQ(date->FractionTicks(), 1234567);
  EXPECT_EQ(date->ToIso8601(), "2024-02-29T13:07:09.1234567-05:30");
  // Walking day by day over four centuries hits every month length and leap rule.
  DateTime day = *DateTime::FromParts(1899, 12, 31, 0, 0, 0);
  // 400 years are 400 x 365 + 97 = 146097 days. On the way 2000 is a leap year, but 1900, 2100 and
  // 2200 are not.
  for (int i = 0; i < 146097; ++i) {
    const DateTime next = day.AddTicks(DateTime::TicksPerDay);
    const auto rebuilt = DateTime::FromParts(next.Year(), next.Month(), next.Day(), 0, 0, 0);
    ASSERT_TRUE(rebuilt.has_value()) << next.ToIso8601();
    ASSERT_EQ(rebuilt->Ticks(), next.Ticks());
    day = next;
  }
  EXPECT_EQ(day.ToIso8601(), "2299-12-31T00:00:00");
}

TEST(SaveDateTime, MalformedTextIsRefused) {
  // Among these near misses, 2023 has no 29 February, an offset needs its colon and can't be 15
  // hours, though 14 is accepted above, and nothing may follow the Z.
  const char* texts[] = {
      "",
      "2023-02-29T00:00:00",
      "2024-13-01T00:00:00",
      "2024-01-01 00:00:00",
      "2024-01-01T24:00:00",
      "2024-01-01T00:00:60",
      "2024-01-01T00:00:00.",
      "2024-01-01T00:00:00+0200",
      "2024-01-01T00:00:00+15:00",
      "2024-01-01T00:00:00Zjunk",
      "0000-01-01T00:00:00",
      "24-01-01T00:00:00",
  };
  for (const char* text : texts) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

TEST(SaveDateTime, DigitsBelowOneTickAreDropped) {
  // Cut off, not rounded: rounding would give 1234568.
  EXPECT_EQ(DateTime::Parse("2024-01-01T00:00:00.123456789")->FractionTicks(), 1234567);
}

TEST(SaveDateTime, NowIsLocalWithTheSystemOffset) {
  const DateTime now = DateTime::Now();
  const time_t seconds = time(nullptr);
  tm local{};
  localtime_r(&seconds, &local);
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  // tm_gmtoff is in seconds, hence the division; tm_year counts from 1900.
  EXPECT_EQ(now.OffsetMinutes(), local.tm_gmtoff / 60);
  EXPECT_EQ(now.Year(), local.tm_year + 1900);
  EXPECT_EQ(DateTime::Parse(now.ToIso8601()), now);
}

TEST(SaveDateTime, ArithmeticKeepsTheOffsetAndOrders) {
  const DateTime start = *DateTime::FromParts(2024, 12, 31, 23, 0, 0, 0, DateTimeKind::Local, 60);
  // 3600.5 seconds after 23:00 crosses midnight and the end of the year.
  const DateTime later = start.AddSeconds(3600.5);
  EXPECT_EQ(later.ToIso8601(), "2025-01-01T00:00:00.5+01:00");
  EXPECT_DOUBLE_EQ(later.SecondsSince(start), 3600.5);
  EXPECT_LT(start, later);
  // Going below tick 0 stops at the minimum and doesn't wrap.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-10), DateTime::MinValue());
}
