/*
 * The compiler's builtins compute the exact result and report overflow without undefined
 * behaviour; on a report the operands' signs pick the limit.
 */
#include "shared/SaturatingMath.h"

#include <cmath>
#include <limits>

namespace shared {

namespace {
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();
}  // namespace

Saturated SaturatingAdd(int a, int b) {
  int sum = 0;
  // Addition overflows only when both operands have the same sign, so b alone decides: Max + 1
  // gives Max, Min + -1 gives Min.
  if (__builtin_add_overflow(a, b, &sum)) return {b > 0 ? Max : Min, true};
  return {sum, false};
}

Saturated SaturatingSubtract(int a, int b) {
  int difference = 0;
  // Subtracting a negative can only pass the top: 0 - Min gives Max.
  if (__builtin_sub_overflow(a, b, &difference)) return {b < 0 ? Max : Min, true};
  return {difference, false};
}

Saturated SaturatingMultiply(int a, int b) {
  int product = 0;
  // Neither factor can be zero on overflow, so unlike signs mean Min.
  if (__builtin_mul_overflow(a, b, &product)) return {(a < 0) != (b < 0) ? Min : Max, true};
  return {product, false};
}

Saturated SaturatingCast(double value) {
  if (std::isnan(value)) return {0, true};
  // Truncation fits int strictly between -2^31 - 1 and 2^31; both bounds are exact in a double.
  if (value >= -static_cast<double>(Min)) return {Max, true};
  // -2147483648.5 still truncates to Min and is not capped.
  if (value <= static_cast<double>(Min) - 1.0) return {Min, true};
  return {static_cast<int>(value), false};
}

}  // namespace shared
