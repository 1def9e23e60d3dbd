// Integer arithmetic that stops at int's limits instead of overflowing. Balances, counts and
// stages come from saves, content and remote values, which may hold anything: a capped result
// keeps the game playable where a wrapped one (undefined behaviour besides) would not. Each
// operation says whether it capped, so the caller can log the cause once.
#pragma once

namespace shared {

struct Saturated {
  int value = 0;
  // The exact result lay outside int's range (or was not a number): value is the nearest limit.
  bool capped = false;
};

Saturated SaturatingAdd(int a, int b);
Saturated SaturatingSubtract(int a, int b);
Saturated SaturatingMultiply(int a, int b);
// A floating-point value truncated to int; NaN gives 0 and counts as capped.
Saturated SaturatingCast(double value);

}  // namespace shared
