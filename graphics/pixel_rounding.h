#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "geometry/rounding.h"

/// RoundHalfEven for the per-pixel paths, with the same result for every input.
// Converting an extended real to an integer by truncation reloads the x87 control word twice,
// which stalls the pipeline; a drawing does it thousands of times. In the default rounding mode
// lrintl rounds to nearest with halves to the even neighbour in a single instruction. NaN, the
// far range and any other rounding mode take the exact general routine.
inline std::int32_t RoundHalfEvenFast(long double x) {
  constexpr long double kReach = 0x1p30L;
  if (x > -kReach && x < kReach && std::fegetround() == FE_TONEAREST) {
    return static_cast<std::int32_t>(std::lrint(x));
  }
  return RoundHalfEven(x);
}
