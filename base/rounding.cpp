// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace {

/// Nearest integer with halves to the even neighbour, worked out from the value alone.
std::int32_t RoundExplicitly(long double x) {
  // not a number
  if (std::isnan(x)) return 0;
  constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
  // beyond the int32 range, infinities included
  if (x >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (x <= kMin) return std::numeric_limits<std::int32_t>::min();
  // x - trunc(x) is exact, so the half is detected exactly whatever the rounding mode.
  const long double whole = std::trunc(x);
  const long double fraction = std::fabs(x - whole);
  const long double away = x < 0 ? -1.0L : 1.0L;
  long double nearest = whole;
  if (fraction > 0.5L) {
    nearest = whole + away;
  } else if (fraction == 0.5L && std::fmod(whole, 2.0L) != 0) {
    nearest = whole + away;  // the odd neighbour of a half steps to the even one
  }
  return static_cast<std::int32_t>(nearest);
}

}  // namespace

std::int32_t RoundHalfEven(long double x) {
  // In the default rounding mode lrintl already rounds to nearest with halves to even, in one
  // instruction; converting by truncation would reload the x87 control word twice, a pipeline
  // stall the per-pixel drawing pays thousands of times. Its result is checked rather than the
  // mode asked for (fegetround costs more than the rounding): within the reach the difference
  // is exact, and it tells a nearest integer, a half gone to the even one, or another mode's
  // result, which takes the explicit route with NaN and the far range.
  constexpr long double kReach = 0x1p30L;
  if (x > -kReach && x < kReach) {
    const long rounded = std::lrint(x);
    const long double off = x - static_cast<long double>(rounded);
    if ((off < 0.5L && off > -0.5L) || ((off == 0.5L || off == -0.5L) && rounded % 2 == 0)) {
      return static_cast<std::int32_t>(rounded);
    }
  }
  return RoundExplicitly(x);
}

std::string FormatReal(long double x) {
  char buffer[64];
#if defined(__cpp_lib_to_chars)
  // to_chars ignores the locale, so the decimal point is always '.'.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
  if (result.ec != std::errc()) return std::string();
  return std::string(buffer, result.ptr);
#else
  // A standard library without floating-point to_chars (the WebAssembly build's): printf's %g
  // is what to_chars is defined by, and that runtime only ever has the "C" locale.
  const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", x);
  if (length < 0 || length >= static_cast<int>(sizeof buffer)) return std::string();
  return std::string(buffer, static_cast<std::size_t>(length));
#endif
}
