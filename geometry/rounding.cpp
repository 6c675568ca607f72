/*
 * Turns long double values into 32-bit integers, clamped at the ends of the range and with ties
 * going to the even neighbour, or into short decimal text.
 */
#include "geometry/rounding.h"

#include <cmath>
#include <cstdio>
#include <limits>

std::int32_t RoundHalfEven(long double x) {
  if (std::isnan(x)) return 0;
  constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
  if (x >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (x <= kMin) return std::numeric_limits<std::int32_t>::min();
  // Explicit, so that the result never depends on the floating-point environment.
  const long double lower = std::floor(x);
  const long double fraction = x - lower;
  auto result = static_cast<std::int64_t>(lower);
  // The floor keeps the fraction non-negative below zero too: -2.5 gives -3 and 0.5, and odd -3
  // steps up to -2, while 2.5 stays 2.
  if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0))) ++result;
  return static_cast<std::int32_t>(result);
}

std::string FormatReal(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15Lg", x);
  return text;
}
