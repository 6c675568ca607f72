// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/fraction.h"

#include <numeric>

Fraction ReducedFraction(std::int64_t num, std::int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const std::int64_t g = std::gcd(num, den);
  return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}
