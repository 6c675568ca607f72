// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/exact_traces.h"

#include <algorithm>
#include <limits>

#include "geometry/fraction.h"

namespace {

/// The point of A + t (B - A) where the coordinate c (ca at A, cb at B) is zero:
/// t = ca / (ca - cb), so each other coordinate p is (pa (ca - cb) + (pb - pa) ca) / (ca - cb).
ExactTrace Crossing(const std::int64_t a[3], const std::int64_t b[3], int zeroed) {
  ExactTrace trace;
  const std::int64_t ca = a[zeroed];
  const std::int64_t cb = b[zeroed];
  if (ca == cb) {
    trace.inPlane = ca == 0;  // parallel to the plane, or lying in it
    return trace;
  }
  const std::int64_t den = ca - cb;
  Fraction at[3];
  for (int i = 0; i < 3; ++i) {
    at[i] = i == zeroed ? Fraction{} : ReducedFraction(a[i] * den + (b[i] - a[i]) * ca, den);
  }
  trace.exists = true;
  trace.x = at[0];
  trace.depth = at[1];
  trace.height = at[2];
  return trace;
}

}  // namespace

ExactTraces TracesOf(std::int32_t ax, std::int32_t ad, std::int32_t az, std::int32_t bx,
                     std::int32_t bd, std::int32_t bz) {
  const std::int64_t a[3] = {ax, ad, az};
  const std::int64_t b[3] = {bx, bd, bz};
  if (ax == bx && ad == bd && az == bz) return {};  // one point, no line
  return {Crossing(a, b, 2), Crossing(a, b, 1)};
}

std::int32_t RoundHalfEven(const Fraction& f) {
  // floor division, then the remainder r in [0, den) decides: past the half, or a half after an
  // odd quotient, steps up
  std::int64_t q = f.num / f.den;
  std::int64_t r = f.num % f.den;
  if (r < 0) {
    --q;
    r += f.den;
  }
  if (2 * r > f.den || (2 * r == f.den && q % 2 != 0)) ++q;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(q, kMin, kMax));
}
