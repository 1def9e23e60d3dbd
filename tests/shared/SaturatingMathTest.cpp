/*
 * Checks integer arithmetic that stops at the limits of int instead of overflowing. Both tests
 * walk a table of inputs and compare two results for each row: the value, and a flag telling
 * whether it had to be capped. The first covers adding, subtracting and multiplying, the second
 * the cast from double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/SaturatingMath.h"

namespace {

constexpr int Max = std::numeric_limits<int>::max();
// Min has no positive counterpart in int, so 0 - Min and Min * -1 are both one past Max and must
// cap.
constexpr int Min = std::numeric_limits<int>::min();

struct IntCase {
  const char* what;
  shared::Saturated (*op)(int, int);
  int a, b;
  int value;
  bool capped;
};

// Run under the sanitizer build: none of these may overflow on the way to its answer.
TEST(SaturatingMath, IntegerOperationsStopAtTheLimitsAndSaySo) {
  // The flag marks a true result outside the range, not one that merely equals a limit: Max - 1 +
  // 1 gives Max uncapped, Max + 1 gives Max capped.
  const IntCase cases[] = {
      {"plain sum", shared::SaturatingAdd, 2, 3, 5, false},
      {"sum up to the limit", shared::SaturatingAdd, Max - 1, 1, Max, false},
      {"sum past the limit", shared::SaturatingAdd, Max, 1, Max, true},
      {"two big balances", shared::SaturatingAdd, 2'000'000'000, 2'000'000'000, Max, true},
      {"sum below the limit", shared::SaturatingAdd, Min, -1, Min, true},
      {"negative and positive never cap", shared::SaturatingAdd, Min, Max, -1, false},
      {"plain difference", shared::SaturatingSubtract, 5, 7, -2, false},
      {"difference past the top", shared::SaturatingSubtract, Max, -1, Max, true},
      {"difference below the bottom", shared::SaturatingSubtract, Min, 1, Min, true},
      {"minus the smallest int", shared::SaturatingSubtract, 0, Min, Max, true},
      {"plain product", shared::SaturatingMultiply, -4, 5, -20, false},
      {"product past the top", shared::SaturatingMultiply, 2'000'000'000, 2, Max, true},
      {"two negatives past the top", shared::SaturatingMultiply, Min, -1, Max, true},
      {"product below the bottom", shared::SaturatingMultiply, -2'000'000'000, 2, Min, true},
      {"zero times anything", shared::SaturatingMultiply, 0, Min, 0, false},
  };
  for (const IntCase& c : cases) {
    const shared::Saturated r = c.op(c.a, c.b);
    EXPECT_EQ(r.value, c.value) << c.what;
    EXPECT_EQ(r.capped, c.capped) << c.what;
  }
}

TEST(SaturatingMath, FloatingValuesBecomeTheNearestInt) {
  // The fraction is dropped toward zero before the range counts: 2147483647.9 becomes Max
  // uncapped, while 2147483648.0 is the first whole number to cap. Likewise -2147483648.9 still
  // fits as Min. NaN has no nearest int, so it gives 0 with the flag set.
  const struct {
    double in;
    int value;
    bool capped;
  } cases[] = {
      {2.9, 2, false},
      {-2.9, -2, false},
      {2e9, 2'000'000'000, false},
      {2147483647.9, Max, false},
      {2147483648.0, Max, true},
      {std::numeric_limits<double>::infinity(), Max, true},
      {-2147483648.9, Min, false},
      {-2147483649.0, Min, true},
      {-1e300, Min, true},
      {std::nan(""), 0, true},
  };
  for (const auto& c : cases) {
    const shared::Saturated r = shared::SaturatingCast(c.in);
    // The input is printed on failure because these rows carry no name.
    EXPECT_EQ(r.value, c.value) << c.in;
    EXPECT_EQ(r.capped, c.capped) << c.in;
  }
}

}  // namespace
